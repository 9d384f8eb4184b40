/*
 * Keeps a list of the canvases created in this launch, converts between screen pixels and canvas
 * units, and records what a canvas draws. `OnCreate` registers a canvas and gives it a rectangle,
 * `OnLateFrame` brings its tree of rectangles up to date, and `Sketch` walks the placed rectangles
 * with a painter that all canvases share.
 */
#include "engine/canvas/Canvas.h"

#include "engine/PerLaunch.h"
#include "engine/Screen.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Painter.h"

namespace fivelane {
namespace {

struct Canvases {
    std::vector<Ref<Canvas>> created;
};

}  // namespace

Canvas& Canvas::Of(const Object& object) { return *Ref<Canvas>(object.GetInParents<Canvas>()); }

std::vector<Canvas*> Canvas::All() {
    auto& created = PerLaunch<Canvases>().created;
    // Destroyed canvases must go first, since the loop below dereferences every entry.
    std::erase(created, nullptr);
    std::vector<Canvas*> live;
    for (const Ref<Canvas>& canvas : created) {
        if (canvas->Live()) live.push_back(canvas.Get());
    }
    // Being stable, the sort keeps canvases of equal order in order of creation, so the later one
    // is in front.
    std::ranges::stable_sort(live, {}, &Canvas::sortingOrder);
    return live;
}

void Canvas::Sketch(Painter::Sketch& sketch) const {
    auto& painter = PerLaunch<Painter>();
    for (const Placed& placed : PlacedRects(*this)) {
        // The painter is moved once per rectangle, so all graphics on one object share its
        // placement and paint in component order.
        painter.MoveTo(placed);
        for (const auto& component : placed.rect->GetObject().Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->Enabled()) graphic->Paint(painter, placed.bounds);
        }
    }
    painter.Take(sketch);
}

float Canvas::PixelsPerUnit() const {
    const Vec2 scale = Screen::Size() / ReferenceSize;
    // A 1080 by 2400 screen has scales 1 and 1.25; `Fit` takes 1, and the canvas measures 1080 by
    // 2400 units. At 1536 by 2048 it takes 1.067, which gives 1440 by 1920.
    if (match == Match::Fit) return std::min(scale.x, scale.y);
    return match == Match::Width ? scale.x : scale.y;
}

Vec2 Canvas::Size() const { return Screen::Size() / PixelsPerUnit(); }
Vec2 Canvas::FromScreen(Vec2 pixel) const { return (pixel - Screen::Size() / 2.0f) / PixelsPerUnit(); }
Vec2 Canvas::ToScreen(Vec2 point) const { return point * PixelsPerUnit() + Screen::Size() / 2.0f; }

void Canvas::OnCreate() {
    CanvasRect::Of(GetObject());
    PerLaunch<Canvases>().created.emplace_back(*this);
}

void Canvas::OnLateFrame() { CanvasRect::Of(GetObject()).LayOutTree(); }

}  // namespace fivelane
