#pragma once

#include <vector>

#include "engine/canvas/CanvasRect.h"

namespace fivelane {

/// `Start` is left or top. `Usual` is `Stretch` across a column, `Center` across a row, `Start` along either.
enum class Align { Usual, Start, Center, End, Stretch };

struct Flow {
    float gap = 0;
    /// Across the flow. `Stretch` widens children that are sized by content, and centres the others.
    Align align = Align::Usual;
    /// Along the flow, when no child stretches. `Stretch` spreads the spare room over the gaps.
    Align justify = Align::Usual;
    Edges padding = 0;
};

/// Places the active children of its object that do not float. In a row that is too narrow, those sized by
/// content give way in proportion.
class Layout final : public Component, public Measurable {
public:
    /// A stack lays its children over one another, each by its anchors, inside the padding.
    enum class Kind { Row, Column, Grid, Stack };

    /// `columns` is for a grid, whose cells are equally wide.
    explicit Layout(Kind kind, Flow flow = {}, int columns = 1) : kind(kind), flow(flow), columns(columns) {}

    Kind GetKind() const { return kind; }
    const Flow& GetFlow() const { return flow; }
    void SetFlow(Flow newFlow);

    float ContentWidth() const override;
    float ContentHeight(float width) const override;

private:
    friend class CanvasRect;
    using Items = std::vector<const CanvasRect*>;
    using Lengths = std::vector<float>;

    static bool Manages(const CanvasRect& child) { return !child.floating && child.GetObject().Active(); }
    Items Managed() const;
    void Arrange(const Rect& bounds) const;
    void ArrangeLine(const Items& items, const Rect& area) const;
    void ArrangeGrid(const Items& items, const Rect& area) const;

    Align Across() const;
    float Gaps(std::size_t count) const;
    Lengths Widths(const Items& items, float room) const;
    Lengths GridRowHeights(const Items& items, const Lengths& widths) const;
    float LengthAcross(const CanvasRect& item, Axis axis, float wanted, float room) const;
    static Lengths WantedHeights(const Items& items, const Lengths& widths);
    static void Share(const Items& items, Axis axis, float room, Lengths& lengths);
    static void Put(const CanvasRect& item, Vec2 topLeft, Vec2 size);

    Kind kind;
    Flow flow;
    int columns;
};

}  // namespace fivelane
