#pragma once

// Nothing is hit by touch: each chart row is judged once, at its time, by the lanes the car stands in.

#include "core/tables/NoteData.h"
#include "run/car/Lanes.h"

namespace fivelane {

/// The time at which rows are judged, in milliseconds of song.
double JudgingClock(double timer);

/// The code of the item that a car in `lane` meets in `row`; `item::Nothing` when it meets none it knows.
int ItemMet(const NoteData& row, int lane);

/// Whether an item is passed over in a frame in which another was taken already. This keeps a car that
/// stands in two lanes from taking one wide item twice.
bool IsTakenOncePerFrame(int code);

/// The value of a mileage door for a car in `lane`; the middle lane has none, and gives 0.
int GetDoorData(int lane, const NoteData& row);

/// Which of a pair of doors a car in `lane` takes: 0 for the left, 1 for the right.
constexpr int DoorSide(int lane) { return lane > MiddleLane ? 1 : 0; }

/// Whether taking none of the row's notes is a miss.
bool IsHaveNote(const NoteData& row);

/// The time scale that brings the game back to the song when it is `lead` seconds ahead of it.
float SyncTimeScale(float lead);

}  // namespace fivelane
