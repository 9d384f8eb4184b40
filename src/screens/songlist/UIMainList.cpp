/*
 * Feeds song rows to two kinds of scrolling list and fills their cells. Each list keeps its rows
 * in `_data` and gives its scroller a callback that reads them by position, so the rows must be
 * stored before the scroller is told to show them. A cell gets its row through `FillCell`, and
 * `SetData` then has the concrete cell redraw itself.
 */
#include "screens/songlist/UIMainList.h"

#include "engine/canvas/Text.h"
#include "ui/widgets/CircularScrollViews.h"

namespace fivelane {
namespace {

void FillCell(const Object& cell, const SongRow& row) {
    if (auto* view = cell.Get<UIItemView>()) view->SetData(row);
}

}  // namespace

void UIItemView::SetData(SongRow data) {
    m_data = std::move(data);
    OnUpdate();
}

void UISongLevel::OnUpdate() {
    if (const auto* title = std::get_if<SongLevel>(&Data()))
        lvText->SetText(fmt::format("LV.{}", title->level));
}

void UIMainSongList::InitData(SongRows rows) {
    _data = std::move(rows);
    std::vector<int> kinds;
    for (const SongRow& row : _data) kinds.push_back(static_cast<int>(CellKindOf(row)));
    // This scroller numbers its cells from 1, so number 1 reads row 0.
    scroll->Init([this](Object& cell, int number) { FillCell(cell, _data.at(number - 1)); });
    scroll->ShowList(static_cast<int>(kinds.size()), kinds);
}

void UIMainSongList::FreshView() { scroll->UpdateList(); }

float UIMainList::GetCellViewSize(CellKind kind, Pos pos) {
    switch (kind) {
        case CellKind::Song: return pos == Pos::GAMEOVER ? 220 : pos == Pos::DiamondPop ? 240 : 262;
        case CellKind::DiyEntry:
        case CellKind::SavedDiy: return 262;
        case CellKind::Title: return 66;
        case CellKind::Most: return 95;
        case CellKind::Car: return 500;
        default: return 122;
    }
}

void UIMainList::InitData(SongRows rows, int dataIndex) {
    _data = std::move(rows);
    std::vector<RecyclingList::Item> items;
    items.reserve(_data.size());
    for (const SongRow& row : _data) {
        const CellKind kind = CellKindOf(row);
        // A song at the default position takes 262, so its cell is 262 - 24 = 238 long.
        items.push_back({.kind = static_cast<int>(kind), .length = GetCellViewSize(kind, pos) - Spacing});
    }
    scroller->fill = [this](Object& cell, int index) { FillCell(cell, _data.at(index)); };
    scroller->Scroll().SetOffset(0);
    scroller->Show(std::move(items));
    // Row 0 needs no jump from offset 0, and an index past the end is ignored.
    if (dataIndex > 0 && dataIndex < GetNumberOfCells()) scroller->JumpTo(dataIndex);
}

void UIMainList::FreshView() { scroller->Refill(); }

}  // namespace fivelane
