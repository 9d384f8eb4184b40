#pragma once

#include "core/tables/NoteData.h"
#include "engine/spline/SplineFollower.h"
#include "run/LevelComponent.h"
#include "run/car/Tally.h"

namespace fivelane {

class Car1;
class Jumps;
class Steering;

/// The player object of a run. It rides the road with the car as its child, keeps the run's clock in step
/// with the song, and judges the chart's rows as they fall due. The score and the shields are in `Tally`.
class PlayerController : public LevelComponent<PlayerController>, public Tally {
public:
    /// Seconds that the run has played; the song begins at `LeadIn`.
    double timer = 0;
    /// The player's timing offset, in seconds: how much later than the road the song is played. See
    /// `MusicTimeAt`.
    float changeTime = 0;
    /// The last row judged, in `SpawnNode::currentNoteDataArray`.
    int loadedIndex = -1;
    /// The road's colour number; -1 before the first row.
    int currentColor = -1;
    /// The song has ended.
    bool isOver = false;

    std::vector<int> trophyTimeArray;  ///< milliseconds
    int showTrophyNumber = 0;          ///< crowns won
    int TempGoldNumber = 0;            ///< the chart's gold packs
    int FirstGoldTime = 0;             ///< milliseconds; 0 for none, or once they are paid
    /// The gold packs fly to the car.
    bool isGo = false;

    Ref<SplineFollower> sf;  ///< its `followSpeed` is the car's speed
    Ref<Steering> steering;
    Ref<Jumps> jumps;
    /// The car on the road, whose local x is its sideways position. Empty until the first frame.
    Ref<Object> car;
    Ref<Car1> CarScript;
    Ref<Object> CameraTs;
    /// Switched off when the end camera has taken over.
    std::vector<Ref<Object>> LightList;

    /// Puts that car of the table on the road, in place of the one there. False when there is no such car.
    bool PlaceCar(int carId, int colorId);
    /// Makes `newCar`, a child of the player object, the one that is driven.
    void Drive(Car1& newCar);

    /// Stops the car, the clock and the song.
    void StopGame();
    void ContinueGame();
    /// For a revive: takes the items off the road, and passes over the rows that were placed.
    void ClearRoadAhead();

    /// `note` adds the combo's bonus and counts a note.
    void AddScore(int add, bool note);
    /// Ends the combo and drains the fever gauge.
    void Miss();
    void StartFever();
    void OverFever();

    /// Whether this frame's judging took the item with that template from the row at `startTime`.
    bool WasTaken(int shownAs, int startTime) const;

    /// Whether notes are money in this run.
    bool MoneyChannel() const { return moneyChannel; }

    /// A developer's camera preset, 0 to 5.
    static void TransformCamera(int index);

private:
    struct Taken {
        int shownAs, startTime;
        bool operator==(const Taken&) const = default;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;

    void SpeedUp() const;
    void colliderByTime();
    /// Whether song time `milliseconds` has come on the run's clock.
    bool IsDue(int milliseconds) const;
    void AwardByTime();
    void DeveloperKeys();
    void ShowFever(bool on);
    void ShowFeverGauge() const;

    void JudgeRow(const NoteData& row);
    /// True when what the car met there saves the row from being a miss.
    bool Decide(int lane, const NoteData& row);
    void React(int code, int lane, const NoteData& row);
    void HitObstacle();

    bool playMusic = false;
    bool playerIsAway = false;
    bool moneyChannel = false;
    bool developerKeys = false;  // F and the arrows; not for players
    std::vector<Taken> taken;    // in this frame
};

}  // namespace fivelane
