#pragma once

#include <deque>

#include "engine/spline/Spline.h"
#include "run/LevelComponent.h"
#include "run/road/RowPlacement.h"

namespace fivelane {

/// The item spawner: puts each chart row's items on the road three seconds before the car gets there.
class SpawnNode : public LevelComponent<SpawnNode> {
public:
    /// A row is placed once the run's timer is within this many milliseconds of its song time.
    static constexpr double PlacingLead = 1000;

    struct PlacedTrophy {
        int lane = 0;
        bool raised = false;
    };

    explicit SpawnNode(Object& noteContent) : noteContent(noteContent) {}

    /// The chart, in time order; empty until the level is set up.
    std::vector<NoteData> currentNoteDataArray;
    /// The song's length in seconds.
    float CompleteTime = 0;
    /// The trophies placed whose crown has not been won yet.
    std::deque<PlacedTrophy> trophyPosQue;

    /// Places one row at once.
    void createItem(const NoteData& row);
    /// Returns everything on the road but the finish flag to the pool.
    void ClearRoad() const;

    // For a road that has just been laid. Each replaces its earlier marker.
    void SpawnPlayBGSoundCollider();
    void SpawnOverFlag(float overTime);

    /// Keeps placing a pair of mountains, or a ring, seven seconds ahead of the car.
    void LoopSpawnMountain();
    void LoopSpawnCircle();

private:
    void OnStart() override;
    void OnFrame() override;

    void spawnItem();
    void SpawnBall(const Placement& placement, const NoteData& row, const Pose& roadPoint);
    /// Null when the road is not that long.
    Object* PlaceAt(std::string_view name, float drivingTime) const;

    Ref<Object> noteContent;
    Ref<Object> flag, songStart;
    std::size_t rowsPlaced = 0;
    bool moneyChannel = false;
    bool developerKeys = false;  // P logs a place on the road
    bool firstJump = true;       // the one row that may show a drift is still to come
};

}  // namespace fivelane
