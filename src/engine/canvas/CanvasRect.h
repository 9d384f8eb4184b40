#pragma once

#include <optional>

#include "engine/canvas/Rect.h"
#include "engine/scene/Object.h"

namespace fivelane {

/// Something on an object that knows how much room it would like: a text, or a layout of children.
class Measurable {
public:
    virtual ~Measurable() = default;
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;
};

/// An object's rectangle on a canvas, in canvas units. Only objects that have one, under parents that have
/// one, are drawn and touched. A new one fills its parent.
///
/// The anchors, or the parent's `Layout`, give the pivot a home. `Position` is the offset from that home, so
/// it is the thing to animate: it means the same however the layout changes. The transform's local position
/// is home plus offset, and may be rotated and scaled freely.
///
/// Layout is lazy. Changes only leave a mark; sizes are worked out when asked for, or once at the end of
/// the frame, and never under an inactive object that nobody asks about.
class CanvasRect final : public Component {
public:
    /// The object's rectangle, added if it has none.
    static CanvasRect& Of(Object& object);
    /// A new child of `parent` with a rectangle that fills it.
    static CanvasRect& AddChild(Object& parent, std::string name);

    /// Fractions of the parent. On an axis where they differ the rectangle stretches with the parent; in a
    /// row or column, it takes the room that is left.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    bool Stretches(Axis axis) const { return anchorMin[axis] != anchorMax[axis]; }
    CanvasRect& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    CanvasRect& SetPivot(Vec2 fraction);
    /// Puts both anchors and the pivot on one point.
    CanvasRect& PinTo(Vec2 fraction) { return SetAnchors(fraction, fraction).SetPivot(fraction); }

    Vec2 Position() const;
    CanvasRect& SetPosition(Vec2 offset);

    /// The size beyond what the anchors span: the size itself, unless it stretches.
    Vec2 SizeDelta() const { return sizeDelta; }
    /// Setting a size ends sizing by content on that axis.
    CanvasRect& SetSizeDelta(Axis axis, float length);
    CanvasRect& SetSizeDelta(Vec2 size);
    /// How far each side lies inside the anchors.
    Edges Insets() const;
    CanvasRect& SetInsets(Edges insets);

    /// Takes the size of its text or layout on that axis, but no less than `least`.
    CanvasRect& FitContent(Axis axis, float least = 0);
    bool FitsContent(Axis axis) const { return leastSize[axis].has_value(); }
    /// Lets content make it wider than its parent.
    CanvasRect& SetSpills(bool on);
    /// Its share, against its stretching siblings, of the room left in a row or column.
    CanvasRect& SetWeight(float share);
    /// A floating rectangle is placed by its anchors, whatever layout its parent has.
    CanvasRect& SetFloating(bool on);

    Vec2 Size() const;
    /// In the object's own space, whose origin is the pivot.
    Rect Bounds() const;
    /// As `Bounds`, as of the last layout.
    Rect LaidOutBounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
    /// The size it asks of a layout.
    float WantedWidth() const;
    float WantedHeight(float width) const;

    bool IsCanvas() const;
    /// Null on the canvas itself.
    CanvasRect* ParentRect() const;
    /// Between screen pixels and the object's own space.
    Vec2 FromScreen(Vec2 pixel) const;
    Vec2 ToScreen(Vec2 point) const;

    /// Tells it that its content has changed.
    void Invalidate();
    /// Brings this rectangle and all active ones under it up to date.
    void LayOutTree();

    /// Stops the pointer from reaching what is behind it. Controls do so anyway.
    bool blocksPointer = false;
    /// How far outside its bounds the pointer still hits it.
    float touchMargin = 0;

private:
    friend class Layout;

    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnRearranged() override;

    template <class T>
    CanvasRect& Change(T& field, const T& value);
    void Resolve() const;
    void ArrangeChildren() const;
    void LayOutStale();
    void PlaceByAnchors(const Rect& area) const;
    void Settle(Vec2 newHome, Vec2 newSize) const;

    Vec2 anchorMin{0}, anchorMax{1}, pivot{0.5f}, sizeDelta{0};
    std::optional<float> leastSize[2];
    float weight = 1;
    bool spills = false, floating = false;

    mutable Vec2 home{0}, size{0};
    mutable Ref<CanvasRect> arrangedBy;
    mutable std::optional<float> measuredWidth;
    mutable std::optional<Vec2> measuredSize;  // the height, with the width it was asked for
    mutable bool childrenStale = true, treeStale = true;
};

}  // namespace fivelane
