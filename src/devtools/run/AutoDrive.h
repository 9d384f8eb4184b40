#pragma once

#include "core/tables/NoteData.h"
#include "run/LevelComponent.h"

namespace fivelane {

inline constexpr int NoLane = -1;

/// The lane in which autoplay takes a row, coming from `lastLane`: the first that holds a target, else the
/// same unless an obstacle stands there. `NoLane` when it finds none.
int getOneLine(const NoteData& row, int lastLane);

/// Autoplay: slides the car into a lane for each chart row in turn. The run judges it as it would a player.
class AutoDrive : public LevelComponent<AutoDrive> {
public:
    /// The row that the car is heading for; -1 before the first.
    int index = -1;

    /// Once in each playing frame: goes on to the next row when the song has passed this one.
    void FollowSong();
    void AutoFindNextNote();

private:
    static Routine move(int lane);

    int lastTempNum = NoLane;  // the lane of the row at `index`
};

}  // namespace fivelane
