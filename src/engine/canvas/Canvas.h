#pragma once

#include <vector>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Painter.h"

namespace fivelane {

/// The root of a tree of rectangles drawn over the whole screen, after the cameras. Its world space is in
/// canvas units with the origin at the screen's centre and y up. Keep its transform, and those above it, at
/// rest.
class Canvas final : public Component {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};

    /// Which side keeps its reference length. `Fit` is `Width` on phones and `Height` on squarer screens,
    /// so the canvas is never smaller than the reference.
    enum class Match { Fit, Width, Height };

    explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

    /// The canvas that `object` is on. Throws when there is none.
    static Canvas& Of(const Object& object);
    /// The live ones, back to front.
    static std::vector<Canvas*> All();
    /// Paints this one into `sketch` without drawing it, for the frame loop to draw into the bound target,
    /// which is as large as the screen, when it is due.
    void Sketch(Painter::Sketch& sketch) const;

    Vec2 Size() const;
    float PixelsPerUnit() const;
    Vec2 FromScreen(Vec2 pixel) const;
    Vec2 ToScreen(Vec2 point) const;

    Match match = Match::Fit;
    /// Higher is in front.
    int sortingOrder;
    /// A canvas that is not on the display keeps running, unseen and untouched.
    bool onDisplay = true;

private:
    void OnCreate() override;
    void OnLateFrame() override;
};

/// Fades, zooms or disables an object together with everything under it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// Scales how it is drawn, about its centre, without moving where it is touched.
    float zoom = 1;
    /// When false its controls still stop the pointer, but do nothing.
    bool interactable = true;
    /// When false the pointer passes through.
    bool touchable = true;
};

/// Cuts its object, and everything under it, off at the object's upright bounds.
class Mask final : public Component {};

}  // namespace fivelane
