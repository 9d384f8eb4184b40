#pragma once

#include "engine/spline/SplineFollower.h"
#include "run/LevelComponent.h"
#include "run/level/LevelScenes.h"
#include "run/road/RoadLayout.h"

namespace fivelane {

/// The road builder: lays the whole song's road before the car starts, and has the scenery dress it.
class SpawSpline : public LevelComponent<SpawSpline> {
public:
    SpawSpline(const LevelScene& scene, SplineFollower& follower) : scene(scene), follower(follower) {}

    /// The road's colour number has changed, to this.
    Event<int> onChangeMountain;
    /// The car has taken an item that makes the road flash.
    Event<> playEffect;

    /// Lays the road for the song being played, at the follower's speed.
    void InitSpline();
    /// Removes the roads laid before the last one, a moment later.
    void ClearTempScList();
    /// Sets the car off.
    void BeginGame();
    bool HasBegun() const { return begun; }

    /// It has no stretches until `InitSpline`.
    const Road& GetRoad() const { return road; }
    const SongTiming& Timing() const { return timing; }

private:
    void Dress(Object& holder) const;
    void FirstSpline();

    const LevelScene& scene;
    Ref<SplineFollower> follower;
    SongTiming timing;
    Road road;
    std::vector<Ref<Object>> builds;  // each road's objects, the newest last
    Ref<Object> startPiece;
    bool begun = false;
};

}  // namespace fivelane
