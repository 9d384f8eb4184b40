#pragma once

#include "engine/canvas/RecyclingList.h"

namespace fivelane {

/// A sideways list of equal cells that always comes to rest with one of them in the middle.
class CenteringList final : public RecyclingList {
public:
    /// Gets a cell and its number, counted from 1.
    using Callback = std::function<void(Object& cell, int number)>;

    /// Hears of the cell that is taking the middle, by `SetIndex`, a drag or the wheel.
    Callback onCentered;
    /// The scale of the cells beside the middle one.
    float sideScale = 0.8f;

    void Init(Callback fillCell, Callback tapCell);
    void ShowList(int count);
    /// Centres a position, counted from 0: at once after `ShowList` or while hidden, otherwise in a glide.
    void SetIndex(int index);
    /// The position in the middle, or on its way there.
    int TargetIndex() const { return targetIndex; }

private:
    void OnCreate() override;
    void UpdateCells() override;
    float Pitch() { return TemplateLength(0) + spacing; }
    /// Returns the offset that centres it.
    float Aim(int index);

    Callback onTap;
    int targetIndex = 0;
    bool announced = true;
    std::int64_t shownInFrame = -1;
};

}  // namespace fivelane
