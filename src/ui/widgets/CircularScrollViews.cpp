/*
 * Scrolling lists that reuse their cells, with a selection marker, arrows toward the ends and, in
 * the second class, groups of items set apart by gaps and backgrounds. `Init` stores the
 * callbacks, `ShowList` describes the items to the base list, and `FillCell` then dresses a cell
 * for the item it stands for. Indices count from 0 inside, but the callbacks, `UpdateCell` and
 * `SetSelectFlag` count from 1. `UpdateCells` brings the arrows and group backgrounds into line
 * with the scroll position.
 */
#include "ui/widgets/CircularScrollViews.h"

#include "ui/widgets/PointerWidgets.h"
#include "ui/widgets/SpriteManager.h"
#include "ui/widgets/Visibility.h"

namespace fivelane {
namespace {

/// A list that can move less than this shows no arrows.
constexpr float LeastTravel = 10;
/// Within this share of an end, the arrow toward it is hidden.
constexpr float NearEnd = 0.1f;

}  // namespace

void UICircularScrollViewPlus::Init(Callback callBack, Callback onClickCallBack) {
    m_FuncCallBackFunc = std::move(callBack);
    m_FuncOnClickCallBack = std::move(onClickCallBack);
    fill = [this](Object& cell, int index) { FillCell(cell, index); };
    UpdateArrows();
}

void UICircularScrollViewPlus::ShowList(int num, const std::vector<int>& prefabIndexList) {
    // With an unchanged count a list in motion scrolls on, so refreshing its contents does not
    // halt it.
    if (num != Count()) StopScroll();
    std::vector<Item> shown;
    // A negative count would turn into a huge unsigned size here; as 0 it gives an empty list.
    shown.reserve(std::max(num, 0));
    for (int i = 0; i < num; ++i) {
        // `GetExtraGroupSize` is a running total, so the difference between neighbours is the gap
        // just before item `i`. Items beyond the end of `prefabIndexList` take kind 0.
        shown.push_back({.kind = i < std::ssize(prefabIndexList) ? prefabIndexList[i] : 0,
                         .gapBefore = GetExtraGroupSize(i) - GetExtraGroupSize(i - 1)});
    }
    Show(std::move(shown), GetExtraGroupSize(num) - GetExtraGroupSize(num - 1));
}

void UICircularScrollViewPlus::FillCell(Object& cell, int index) {
    // A cell takes taps only when they mean something, so that it never steals its owner's handler.
    if (m_FuncOnClickCallBack || m_SelectFlag) {
        // Set anew at each fill, so a reused cell reports the item it shows now.
        EventTriggerListener::Get(cell).onPointerClick = [this, &cell, index](const PointerEvent&) {
            SetSelectFlag(index + 1);
            // Calls a copy, because the callback may call `Init` and replace the stored function
            // while it is still running.
            if (const Callback tapped = m_FuncOnClickCallBack) tapped(cell, index + 1);
        };
    }
    // The marker belongs to its item, and must not ride along on a reused cell.
    if (m_SelectFlag && m_SelectFlag->Parent() == &cell) m_SelectFlag->SetActive(false);
    if (index + 1 == selectedNumber) SetSelectFlag(selectedNumber);
    if (const Callback filler = m_FuncCallBackFunc) filler(cell, index + 1);
}

void UICircularScrollViewPlus::UpdateCell(int number) {
    if (Object* cell = CellAt(number - 1)) FillCell(*cell, number - 1);
}

void UICircularScrollViewPlus::SetSelectFlag(int number) {
    // Remembered even when the item has no cell at the moment; `FillCell` places the marker once
    // the item gets one.
    selectedNumber = number;
    if (!m_SelectFlag) return;
    Object* const cell = CellAt(number - 1);
    m_SelectFlag->SetActive(cell);
    if (!cell) return;
    m_SelectFlag->SetParent(*cell);
    CanvasRect::Of(*m_SelectFlag).SetFloating(true).SetPosition(selectFlagOffset);
}

void UICircularScrollViewPlus::ForceSetContentPos(Vec2 position) {
    Scroll().Content().SetPosition(position);
    UpdateCells();
}

void UICircularScrollViewPlus::UpdateCells() {
    RecyclingList::UpdateCells();
    UpdateArrows();
}

void UICircularScrollViewPlus::UpdateArrows() {
    const float travel = Scroll().MaxOffset(), offset = Scroll().Offset();
    // With a travel of 200, the arrow to the start shows above an offset of 20 and the one to the
    // end below 180, so between those both show.
    SetActiveIfThere(m_PointingFirstArrow, travel >= LeastTravel && offset > travel * NearEnd);
    SetActiveIfThere(m_PointingEndArrow, travel >= LeastTravel && offset < travel * (1 - NearEnd));
}

void UICircularScrollViewPlus::OnBeginDrag(const PointerEvent& event) {
    if (onBeginDragEvent) onBeginDragEvent(event);
}

void UICircularScrollViewPlus::OnDrag(const PointerEvent& event) {
    if (onDragEvent) onDragEvent(event);
}

void UICircularScrollViewPlus::OnEndDrag(const PointerEvent& event) {
    if (onEndDragEvent) onEndDragEvent(event);
}

void RandomGroupCircularScrollViewPlus::Init(Callback callBack, Callback onClickCallBack,
                                             std::vector<ComGroup> groups) {
    // Backgrounds go back before the old groups are dropped, since the groups hold the references
    // needed to return them.
    for (ComGroup& group : comGroups) Recycle(group);
    comGroups = std::move(groups);
    Init(std::move(callBack), std::move(onClickCallBack));
}

// The total of group spacing that lies before item `index`. A group from 1 to 3 with spacing 20
// gives 0 at item 0, 20 at items 1 to 3 and 40 from item 4, which makes a gap of 20 before item 1
// and another before item 4.
float RandomGroupCircularScrollViewPlus::GetExtraGroupSize(int index) const {
    float size = 0;
    for (const ComGroup& group : comGroups) {
        if (group.startMemberId <= index) size += group.spacing;
        if (group.endMemberId < index) size += group.spacing;
    }
    return size;
}

void RandomGroupCircularScrollViewPlus::UpdateCells() {
    UICircularScrollViewPlus::UpdateCells();
    if (!groupTemplate) return;
    for (ComGroup& group : comGroups) UpdateGroup(group);
}

void RandomGroupCircularScrollViewPlus::UpdateGroup(ComGroup& group) {
    // A group that runs past the list is cut short: 5 to 9 in a list of 8 items ends at 7. In an
    // empty list `last` is -1, so no group shows.
    const int last = std::min(group.endMemberId, Count() - 1);
    if (group.startMemberId < 0 || group.startMemberId > last) return Recycle(group);
    const float start = StartOf(group.startMemberId) - group.spacing, end = EndOf(last) + group.spacing;
    // The range includes the spacing on both sides, so a background stays until its margin has
    // left the view too.
    if (end < Scroll().Offset() || start > Scroll().Offset() + Scroll().ViewLength()) return Recycle(group);

    if (!group.obj) {
        // The pool is made for the first group that comes into view. `Recycle` can rely on it,
        // because a group holds an object only after this.
        if (!backgrounds) backgrounds.emplace(Scroll().Content().GetObject(), "Group", groupTemplate);
        group.obj = backgrounds->Take();
        group.obj->SetSiblingIndex(0);
        if (auto* image = group.obj->Get<Image>()) ImageUtil::SetImage(group.spriteName, *image);
    }
    Place(CanvasRect::Of(*group.obj), start, end, 0, lanes);
}

void RandomGroupCircularScrollViewPlus::Recycle(ComGroup& group) {
    // The exchange empties the group first, so recycling one without a background does nothing.
    if (const Ref<Object> background = std::exchange(group.obj, {})) backgrounds->Return(*background);
}

RandomGroupCircularScrollView::RandomGroupCircularScrollView() {
    comGroups = {{.startMemberId = 1, .endMemberId = 3, .spacing = 20},
                 {.startMemberId = 5, .endMemberId = 9, .spacing = 50}};
}

}  // namespace fivelane
