/*
 * Gives canvas tests one shared root to build under, and helpers that turn canvas positions into
 * screen points and taps.
 */
#pragma once

#include "engine/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Probe.h"
#include "support/LaunchTest.h"

namespace fivelane {

/// A launch with an empty canvas.
class CanvasTest : public LaunchTest {
protected:
    // The root is looked up by name and made on first use, so later calls within a launch get the
    // same object.
    static Object& Root() {
        Object* const root = Scenes::Persistent().Find("TestCanvas");
        return root ? *root : NewObject("TestCanvas").Add<Canvas>().GetObject();
    }

    static CanvasRect& AddRect(Object& parent, Vec2 size, std::string name = "Rect") {
        return CanvasRect::AddChild(parent, std::move(name)).PinTo(anchor::Middle).SetSizeDelta(size);
    }

    /// Where a rectangle lies, in canvas units from the screen's centre.
    static Rect PlaceOf(Object& object) {
        const Rect bounds = CanvasRect::Of(object).Bounds();
        return {object.transform.ToWorld({bounds.min, 0}), object.transform.ToWorld({bounds.max, 0})};
    }

    static Vec2 Pixel(Vec2 canvasPoint) { return Canvas::Of(Root()).ToScreen(canvasPoint); }

    // A failed `ASSERT_TRUE` returns from this function only: no tap is made, but the calling test
    // runs on.
    void TapOn(std::string_view nameOrText) {
        const auto point = Probe::PointOn(nameOrText);
        ASSERT_TRUE(point) << nameOrText << " cannot be reached";
        Tap(*point);
    }
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.min.x << ", " << rect.min.y << ")-(" << rect.max.x << ", " << rect.max.y << ")";
}

}  // namespace fivelane
