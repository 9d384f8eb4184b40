/*
 * Keeps cells only for the items in view and hands them on as the list scrolls. `Show` stores the
 * items, `Arrange` turns their lengths into start offsets and sizes the content, and `UpdateCells`
 * compares those offsets with the scroll position to return cells to their pools and take others.
 * Each kind of item has its own pool, so a cell goes back to the pool of the kind it was built
 * for. Offsets must therefore be up to date before cells are.
 */
#include "engine/canvas/RecyclingList.h"

namespace fivelane {

void RecyclingList::OnCreate() {
    Scroll().onValueChanged.Subscribe(*this, [this](float) { UpdateCells(); });
    UpdateCells();
}

// The pool is made when a kind is first needed. A kind without a template makes `at` throw.
RecyclingList::Stock& RecyclingList::StockOf(int kind) {
    if (const auto known = stocks.find(kind); known != stocks.end()) return known->second;
    Pool pool(Scroll().Content().GetObject(), "Cell", cellTemplates.at(kind));
    return stocks.emplace(kind, Stock{std::move(pool), {}}).first->second;
}

// Measured on a sample cell once per kind and then remembered, so a later change of the list's
// breadth does not alter it.
float RecyclingList::TemplateLength(int kind) {
    Stock& stock = StockOf(kind);
    if (!stock.length) {
        // The sample is put back before the scope ends, so none of its hooks run on a cell without an item.
        const BuildScope unseen;
        Object& sample = stock.pool.Take();
        const CanvasRect& rect = CanvasRect::Of(sample);
        const float laneWidth = (Scroll().Content().Size().x - padding.Total().x) / static_cast<float>(lanes);
        stock.length = Scroll().axis == Vertical ? rect.WantedHeight(laneWidth) : rect.WantedWidth();
        stock.pool.Return(sample);
    }
    return *stock.length;
}

void RecyclingList::Show(std::vector<Item> newItems, float gapAfterLast) {
    for (Item& item : newItems) {
        if (item.length <= 0) item.length = TemplateLength(item.kind);
    }
    // Last first, so that each item gets back the cell it had.
    while (!cells.empty()) Release(cells.rbegin()->first);
    // The old cells must be back by now, because `Release` looks up their kinds in the old items.
    items = std::move(newItems);
    endGap = gapAfterLast;
    Arrange();
    // Comes after `Arrange`, which sets the content size that limits the offset.
    if (Scroll().Offset() > Scroll().MaxOffset()) Scroll().SetOffset(Scroll().MaxOffset());
    UpdateCells();
}

// Needs `lanes` to be at least 1. Items in a row share a start, and the next row begins after the
// longest of them. With 2 lanes, top padding 10, spacing 5 and lengths 20, 30 and 20, the starts
// are 10, 10 and 45.
void RecyclingList::Arrange() {
    const Axis axis = Scroll().axis;
    float end = axis == Vertical ? padding.top : padding.left;
    starts.clear();
    for (int i = 0; i < Count(); ++i) {
        end += items[i].gapBefore;
        starts.push_back(i % lanes > 0 ? starts.back() : end + (i > 0 ? spacing : 0));
        end = std::max(end, EndOf(i));
    }
    Scroll().Content().SetSizeDelta(axis, end + endGap + (axis == Vertical ? padding.bottom : padding.right));
    for (const auto& [index, cell] : cells) PlaceCell(*cell, index);
}

// With one lane of items 100 long, no gaps and a view from 250 to 450, the last item starting by
// 450 is 4. Walking back, item 2 ends at 300 and stays, item 1 ends at 200 and stops the walk, so
// cells 2 to 4 are held. The search relies on `starts` being in ascending order.
void RecyclingList::UpdateCells() {
    const float from = Scroll().Offset(), to = from + Scroll().ViewLength();
    const int last = static_cast<int>(std::ranges::upper_bound(starts, to) - starts.begin()) - 1;
    int first = last + 1;
    while (first > 0 && (first % lanes > 0 || EndOf(first - 1) >= from)) --first;

    while (!cells.empty() && cells.begin()->first < first) Release(cells.begin()->first);
    while (!cells.empty() && cells.rbegin()->first > last) Release(cells.rbegin()->first);
    // The count is asked each time round because filling a cell may show other items.
    for (int index = first; index <= last && index < Count(); ++index) {
        // A cell that stays in view keeps its content and is not filled again.
        if (cells.contains(index)) continue;
        Object& cell = StockOf(items[index].kind).pool.Take([&](Object& taken) {
            taken.name = std::to_string(index);
            // Recorded before `fill` runs, so `CellAt` and `IndexOf` already know the cell from
            // inside it.
            cells[index] = taken;
            PlaceCell(taken, index);
        });
        if (fill) Faults::Guard("Filling a list's cell", [&] { fill(cell, index); });
    }
}

void RecyclingList::PlaceCell(Object& cell, int index) const {
    const int lane = index % lanes;
    Place(CanvasRect::Of(cell).SetPivot(cellPivot), StartOf(index), EndOf(index), lane, lane + 1);
}

void RecyclingList::Place(CanvasRect& rect, float start, float end, int firstLane, int endLane) const {
    const float near = static_cast<float>(firstLane) / static_cast<float>(lanes);
    const float far = static_cast<float>(endLane) / static_cast<float>(lanes);
    // Lanes divide the room inside the padding equally, whatever the list's breadth.
    const auto inset = [&](float edge, float otherEdge, float share) {
        // With padding 10 on both sides, spacing 5 and 2 lanes, the outer edges are inset by 10
        // and the inner ones by 10 + 0.5 * (5 - 20) = 2.5. The two inner insets add up to the
        // spacing of 5.
        return edge + share * (spacing - edge - otherEdge);
    };
    rect.SetSizeDelta(Scroll().axis, end - start);
    if (Scroll().axis == Vertical) {
        rect.SetAnchors({near, 1}, {far, 1});
        // Both anchors sit on the content's top edge, so the bottom inset is negative: it puts the
        // lower edge `end` below that line.
        rect.SetInsets({inset(padding.left, padding.right, near), start,
                        inset(padding.right, padding.left, 1 - far), -end});
    } else {
        rect.SetAnchors({0, 1 - far}, {0, 1 - near});
        rect.SetInsets({start, inset(padding.top, padding.bottom, near), -end,
                        inset(padding.bottom, padding.top, 1 - far)});
    }
}

void RecyclingList::Release(int index) {
    // Taken out of the map first, so the entry goes even if the cell object no longer exists and
    // has nothing to return.
    const Ref<Object> cell = cells.extract(index).mapped();
    if (cell) StockOf(items[index].kind).pool.Return(*cell);
}

void RecyclingList::Refill() {
    // Goes through a copy, since `fill` may change which cells are in use.
    for (const auto& [index, cell] : std::map(cells)) {
        if (fill && cell) fill(*cell, index);
    }
}

void RecyclingList::JumpTo(int index) {
    if (items.empty()) return;
    // Taking off the first start makes item 0 give offset 0, with the padding still in view. With
    // padding 10, spacing 5 and lengths of 20, item 2 starts at 60 and the offset is 50. An index
    // out of range goes to the nearest end.
    Scroll().SetOffset(StartOf(std::clamp(index, 0, Count() - 1)) - StartOf(0));
    UpdateCells();
}

Object* RecyclingList::CellAt(int index) const {
    const auto found = cells.find(index);
    return found == cells.end() ? nullptr : found->second.Get();
}

// Searches by address among the cells in use, so a cell waiting in a pool gives -1.
int RecyclingList::IndexOf(const Object& cell) const {
    const auto found = std::ranges::find(cells, &cell, [](const auto& each) { return each.second.Get(); });
    return found == cells.end() ? -1 : found->first;
}

}  // namespace fivelane
