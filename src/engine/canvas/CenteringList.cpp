/*
 * Extends a recycling list so that it rests on a cell and shrinks the others. Every way of
 * choosing a cell, by `SetIndex` or by the scroll's snapping, goes through `Aim`, which stores
 * `targetIndex` and clears `announced` when it changes. `UpdateCells` then scales the cells and
 * tells `onCentered` once the target has a cell. Positions count from 0 inside, while callbacks
 * get numbers from 1.
 */
#include "engine/canvas/CenteringList.h"

#include "engine/Time.h"
#include "engine/canvas/Controls.h"

namespace fivelane {

void CenteringList::OnCreate() {
    // With a pitch of 200, an offset of 530 is 2.65 cells, so it rests on position 3 at 600.
    Scroll().snap = [this](float offset) { return Aim(static_cast<int>(std::lround(offset / Pitch()))); };
    RecyclingList::OnCreate();
}

void CenteringList::Init(Callback fillCell, Callback tapCell) {
    onTap = std::move(tapCell);
    fill = [this, fillCell = std::move(fillCell)](Object& cell, int index) {
        Event<>& click = cell.GetOrAdd<Button>().onClick;
        // A cell can be filled again for another index; without this, a tap would also report the
        // earlier one.
        click.Unsubscribe(*this);
        click.Subscribe(*this, [this, &cell, index] {
            // The copy keeps the callback alive should it replace `onTap` while it runs.
            if (const Callback tap = onTap) tap(cell, index + 1);
        });
        fillCell(cell, index + 1);
    };
}

void CenteringList::ShowList(int count) {
    cellPivot = anchor::Middle;
    Scroll().wheelStep = Pitch();
    shownInFrame = Time::Frame();
    // An empty list still gets position 0, not -1.
    targetIndex = std::clamp(targetIndex, 0, std::max(count - 1, 0));
    Show(count);
}

float CenteringList::Aim(int index) {
    index = std::clamp(index, 0, std::max(Count() - 1, 0));
    if (std::exchange(targetIndex, index) != index) announced = false;
    return static_cast<float>(index) * Pitch();
}

void CenteringList::SetIndex(int index) {
    const float offset = Aim(index);
    if (shownInFrame == Time::Frame() || !Live()) {
        // Announces even an unchanged position, so a freshly shown list always reports its middle
        // cell.
        announced = false;
        Scroll().SetOffset(offset);
    } else {
        Scroll().GlideTo(offset);
    }
    UpdateCells();
}

void CenteringList::UpdateCells() {
    if (Count() == 0) return RecyclingList::UpdateCells();
    // Room at both ends lets the first and the last cell reach the middle.
    if (const float end = (Scroll().ViewLength() - TemplateLength(0)) / 2; end != padding.left) {
        // A view of 1080 with cells of 200 needs 440 at each end. New padding changes the content,
        // so it is arranged first and the target centred again after.
        padding.left = padding.right = end;
        Arrange();
        Scroll().SetOffset(Aim(targetIndex));
    }
    RecyclingList::UpdateCells();

    const float middle = Scroll().Offset() / Pitch();
    for (Object* cell : Scroll().Content().GetObject().Children()) {
        // Distance is in cells and fractional: with `sideScale` 0.8, a cell half a pitch off the
        // middle is drawn at 0.9.
        const float away = std::abs(static_cast<float>(IndexOf(*cell)) - middle);
        if (IndexOf(*cell) >= 0) cell->transform.SetLocalScale(Lerp(1.0f, sideScale, away));
    }
    // `announced` is only set once the target has a cell; until then the news waits for a later
    // update. It is set before the callback, which may call `SetIndex` and come back here.
    if (Object* cell = CellAt(targetIndex); cell && !std::exchange(announced, true)) {
        if (const Callback centered = onCentered) centered(*cell, targetIndex + 1);
    }
}

}  // namespace fivelane
