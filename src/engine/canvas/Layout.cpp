/*
 * Measures and places an object's children as a row, column, grid or stack. Widths are always
 * settled before heights, because an item's height depends on the width it gets. Measuring and
 * arranging use the same helpers, so the height reported for a width matches what is later laid
 * out in it. Nothing is kept between calls: the children are collected afresh each time. A grid
 * divides by its number of columns, which must be at least 1.
 */
#include "engine/canvas/Layout.h"

#include <numeric>

namespace fivelane {
namespace {

float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0f); }
float Largest(const std::vector<float>& lengths) { return lengths.empty() ? 0 : std::ranges::max(lengths); }

/// The share of the spare room that goes before an item.
float Lead(Align align) { return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }

}  // namespace

// The flow affects both the measured size and the placing, so a change has to invalidate the
// rectangle.
void Layout::SetFlow(Flow newFlow) {
    flow = newFlow;
    CanvasRect::Of(GetObject()).Invalidate();
}

Layout::Items Layout::Managed() const {
    Items items;
    for (int i = 0; i < GetObject().ChildCount(); ++i) {
        const auto* child = GetObject().Child(i).Get<CanvasRect>();
        if (child && Manages(*child)) items.push_back(child);
    }
    return items;
}

Align Layout::Across() const {
    if (flow.align != Align::Usual) return flow.align;
    return kind == Kind::Column || kind == Kind::Grid ? Align::Stretch : Align::Center;
}

float Layout::Gaps(std::size_t count) const {
    // With no items, count - 1 would wrap round to a huge number, hence the test.
    return count > 1 ? flow.gap * static_cast<float>(count - 1) : 0;
}

float Layout::ContentWidth() const {
    Lengths widths;
    for (const CanvasRect* item : Managed()) widths.push_back(item->WantedWidth());
    const float padding = flow.padding.Total().x;
    if (kind == Kind::Row) return Sum(widths) + Gaps(widths.size()) + padding;
    // Grid cells are equally wide, so the widest item sets them all: a widest of 50 in 3 columns
    // with a gap of 10 needs 170 plus padding. With one column this is just the widest item.
    return Largest(widths) * static_cast<float>(columns) + Gaps(columns) + padding;
}

float Layout::ContentHeight(float width) const {
    const Items items = Managed();
    const Vec2 padding = flow.padding.Total();
    const Lengths widths = Widths(items, width - padding.x);
    const Lengths heights = kind == Kind::Grid ? GridRowHeights(items, widths) : WantedHeights(items, widths);
    // Items in a row or stack share the same height, so the tallest decides; the rows of a column
    // or grid add up.
    const bool sideBySide = kind == Kind::Row || kind == Kind::Stack;
    return padding.y + (sideBySide ? Largest(heights) : Sum(heights) + Gaps(heights.size()));
}

// The order of the tests matters. A stretching item takes the room whatever the alignment, a fixed
// or spilling one keeps its wanted length even if that is too long, and only the remaining
// content-sized ones are widened or cut to the room.
float Layout::LengthAcross(const CanvasRect& item, Axis axis, float wanted, float room) const {
    if (item.Stretches(axis)) return room;
    if (!item.FitsContent(axis) || item.spills) return wanted;
    return Across() == Align::Stretch ? room : std::min(wanted, room);
}

Layout::Lengths Layout::Widths(const Items& items, float room) const {
    // From here on the room is that of one cell: 320 with 3 columns and a gap of 10 gives 100.
    if (kind == Kind::Grid) room = (room - Gaps(columns)) / static_cast<float>(columns);
    Lengths widths;
    for (const CanvasRect* item : items) {
        const float wanted = item->WantedWidth();
        widths.push_back(kind == Kind::Row ? wanted : LengthAcross(*item, Horizontal, wanted, room));
    }
    if (kind == Kind::Row) Share(items, Horizontal, room - Gaps(items.size()), widths);
    return widths;
}

Layout::Lengths Layout::WantedHeights(const Items& items, const Lengths& widths) {
    Lengths heights;
    for (std::size_t i = 0; i < items.size(); ++i) heights.push_back(items[i]->WantedHeight(widths[i]));
    return heights;
}

Layout::Lengths Layout::GridRowHeights(const Items& items, const Lengths& widths) const {
    // Rounds up, so that a last row that is not full counts too: 7 items in 3 columns make 3 rows.
    Lengths rows((items.size() + columns - 1) / columns);
    const Lengths heights = WantedHeights(items, widths);
    for (std::size_t i = 0; i < heights.size(); ++i)
        rows[i / columns] = std::max(rows[i / columns], heights[i]);
    return rows;
}

// Changes the lengths in place. The first pass takes the items that do not stretch off the room.
// If some is left, stretching items split it by weight: 60 with weights 1 and 2 becomes 20 and 40.
// If it went negative, they get 0 and the yielding items shrink.
void Layout::Share(const Items& items, Axis axis, float room, Lengths& lengths) {
    // Only widths give way; a column that is too short overflows.
    const auto givesWay = [&](std::size_t i) { return axis == Horizontal && items[i]->FitsContent(axis); };
    float weights = 0, yielding = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->Stretches(axis)) {
            weights += items[i]->weight;
        } else {
            room -= lengths[i];
            if (givesWay(i)) yielding += lengths[i];
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->Stretches(axis)) {
            lengths[i] = room > 0 && weights > 0 ? room * items[i]->weight / weights : 0;
        } else if (room < 0 && yielding > 0 && givesWay(i)) {
            // With 100 of room, a fixed 60 and a yielding 80, the room is -40 and the 80 is halved
            // to 40. The lower bound of 0 is for when the yielding items cannot make up the whole
            // lack.
            lengths[i] *= std::max(1 + room / yielding, 0.0f);
        }
    }
}

void Layout::Arrange(const Rect& bounds) const {
    const Items items = Managed();
    const Rect area = bounds.Inset(flow.padding);
    if (kind == Kind::Grid) return ArrangeGrid(items, area);
    if (kind != Kind::Stack) return ArrangeLine(items, area);
    for (const CanvasRect* item : items) item->PlaceByAnchors(area);
}

void Layout::ArrangeLine(const Items& items, const Rect& area) const {
    const Axis along = kind == Kind::Row ? Horizontal : Vertical;
    const Vec2 room = area.Size();
    const Lengths widths = Widths(items, room.x);
    Lengths heights = WantedHeights(items, widths);
    // A row's widths were already shared out by Widths.
    if (along == Vertical) Share(items, Vertical, room.y - Gaps(items.size()), heights);

    const float spare = room[along] - Sum(along == Vertical ? heights : widths) - Gaps(items.size());
    const bool spread = flow.justify == Align::Stretch && items.size() > 1;
    const float gap = flow.gap + (spread ? std::max(spare, 0.0f) / static_cast<float>(items.size() - 1) : 0);
    // Lead would centre Usual, so it is handled here and begins at the start. A single item with
    // Stretch has no gap to widen and is centred. Negative spare room moves the first item out
    // before the start.
    float next = spread || flow.justify == Align::Usual ? 0 : spare * Lead(flow.justify);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Vec2 size{widths[i], heights[i]};
        if (along == Horizontal) size.y = LengthAcross(*items[i], Vertical, size.y, room.y);
        Vec2 offset = (room - size) * Lead(Across());
        offset[along] = next;
        next += size[along] + gap;
        // Offsets are counted down from the top while y runs up, hence the subtraction.
        Put(*items[i], {area.min.x + offset.x, area.max.y - offset.y}, size);
    }
}

void Layout::ArrangeGrid(const Items& items, const Rect& area) const {
    const Lengths widths = Widths(items, area.Size().x);
    const Lengths rows = GridRowHeights(items, widths);
    // The distance from one column's left edge to the next: 320 with 3 columns and a gap of 10
    // gives 110, a cell of 100 and its gap.
    const float pitch = (area.Size().x + flow.gap) / static_cast<float>(columns);
    float top = area.max.y;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t row = i / columns, column = i % columns;
        if (row > 0 && column == 0) top -= rows[row - 1] + flow.gap;
        const Vec2 room{pitch - flow.gap, rows[row]};
        const Vec2 size{widths[i],
                        LengthAcross(*items[i], Vertical, items[i]->WantedHeight(widths[i]), room.y)};
        const Vec2 offset = (room - size) * Lead(Across());
        Put(*items[i], {area.min.x + pitch * static_cast<float>(column) + offset.x, top - offset.y}, size);
    }
}

void Layout::Put(const CanvasRect& item, Vec2 topLeft, Vec2 size) {
    // Settle is given where the pivot lies, not the corner. For a size of 100 by 40 with a central
    // pivot that is 50 to the right of the top left and 20 below it.
    item.Settle(topLeft + size * (item.pivot - anchor::TopLeft), size);
}

}  // namespace fivelane
