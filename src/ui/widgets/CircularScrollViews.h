#pragma once

// The song list's views: the engine's recycling list with callbacks that count from 1, a selection marker,
// arrows and group backgrounds. Make one with `kit::List<T>`.

#include <string>

#include "engine/canvas/RecyclingList.h"

namespace fivelane {

class UICircularScrollViewPlus : public RecyclingList, public DragHandler {
public:
    /// Gets a cell and its item's number, counted from 1.
    using Callback = std::function<void(Object& cell, int number)>;

    /// Each may be empty. An arrow shows while the list can scroll its way.
    Ref<Object> m_PointingFirstArrow, m_PointingEndArrow;
    /// Moved onto the tapped cell, at `selectFlagOffset`.
    Ref<Object> m_SelectFlag;
    Vec2 selectFlagOffset{};
    std::function<void(const PointerEvent&)> onBeginDragEvent, onDragEvent, onEndDragEvent;

    /// Replaces both callbacks.
    virtual void Init(Callback callBack, Callback onClickCallBack = {});
    void DisposeAll() { Init({}); }

    /// Items past the end of `prefabIndexList` take template 0. A new count scrolls back to the start.
    void ShowList(int num, const std::vector<int>& prefabIndexList = {});
    void UpdateList() { Refill(); }
    void UpdateCell(int number);
    void SetSelectFlag(int number);
    void StopScroll() { Scroll().SetOffset(0); }
    void ForceSetContentPos(Vec2 position);

    bool TakesDrag(Axis) const override { return false; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void UpdateCells() override;
    /// All the extra room that comes before an item.
    virtual float GetExtraGroupSize(int /*index*/) const { return 0; }

private:
    void FillCell(Object& cell, int index);
    void UpdateArrows();

    Callback m_FuncCallBackFunc, m_FuncOnClickCallBack;
    int selectedNumber = 0;
};

/// A run of items, counted from 0, that share a background.
struct ComGroup {
    int startMemberId = 0, endMemberId = 0;
    /// Extra room before the first member and after the last, which the background covers.
    float spacing = 0;
    std::string spriteName = "test";
    /// Empty while the group is out of view.
    Ref<Object> obj;
};

class RandomGroupCircularScrollViewPlus : public UICircularScrollViewPlus {
public:
    /// Furnishes a background. Without one, groups only make room.
    Builder groupTemplate;

    using UICircularScrollViewPlus::Init;
    /// The groups take effect at the next `ShowList`.
    void Init(Callback callBack, Callback onClickCallBack, std::vector<ComGroup> groups);

protected:
    void UpdateCells() override;
    float GetExtraGroupSize(int index) const override;

    std::vector<ComGroup> comGroups;

private:
    void UpdateGroup(ComGroup& group);
    void Recycle(ComGroup& group);

    std::optional<Pool> backgrounds;
};

/// One template in `lanes`, with two fixed groups.
class RandomGroupCircularScrollView final : public RandomGroupCircularScrollViewPlus {
public:
    RandomGroupCircularScrollView();
};

}  // namespace fivelane
