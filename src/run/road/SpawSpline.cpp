/*
 * Lays the road for the current song and builds the objects that dress it. InitSpline reads the
 * song's timing, lays the road at the follower's speed, places the song's markers and then adds a
 * new set of scenery to `builds`. Earlier sets stay until ClearTempScList removes them, and the
 * car waits for BeginGame.
 */
#include "run/road/SpawSpline.h"

#include "core/tables/MileData.h"
#include "core/tables/SongData.h"
#include "run/Seams.h"
#include "run/level/DataManager1.h"
#include "run/level/GameManager.h"
#include "run/level/LevelManager.h"
#include "run/road/GameEndRoad.h"
#include "run/road/SpawnNode.h"

namespace fivelane {
namespace {

constexpr int DiyMeshesPerPiece = 20;
constexpr std::string_view CoinLevelStartPiece = "First1";

}  // namespace

void SpawSpline::InitSpline() {
    const SongLevelData& song = *LevelManager::Instance().playSongData;
    timing = SongTiming::Parse(song.SongTime, song.JumpTime, song.JumpDuring);
    const RoadOrder order{.timing = timing,
                          .speed = follower->followSpeed,
                          .platformCount = GameEndDataManager::Instance().GetAllCount()};
    road = LayRoad(DataManager1::Instance()->splineDic, order, Random::Source());

    follower->SetSpline(road.stretches.front().line);
    RunHud::Instance().SetSongTime(timing.songTime);
    // Both calls read the road back through this component, and the flag reads `timing` too, so
    // they must come after the road has been laid.
    SpawnNode::Instance()->SpawnPlayBGSoundCollider();
    SpawnNode::Instance()->SpawnOverFlag(timing.songTime);

    const BuildScope scope;
    Dress(*builds.emplace_back(GetObject().AddChild("Road")));
    // The start piece is built once and kept when InitSpline runs again.
    if (!startPiece) FirstSpline();
}

void SpawSpline::Dress(Object& holder) const {
    const bool diy = LevelManager::Instance().levelType == LevelManager::LevelType::DIY;
    for (const Stretch& stretch : road.stretches) {
        // A stretch of 3 pieces gets 60 repetitions in a DIY level.
        const int repetitions = stretch.pieceCount * (diy ? DiyMeshesPerPiece : scene.meshesPerPiece);
        DressStretch(LandscapeOf(scene), holder.AddChild("Stretch"), stretch, repetitions);
    }
    holder.AddChild("EndRoad").Add<GameEndRoad>(LandscapeOf(scene), road.stretches.back());
}

void SpawSpline::FirstSpline() {
    const std::string_view name =
        GameManager::Instance().isCoinLevel ? CoinLevelStartPiece : scene.startPiece;
    const Pose start = road.At({});
    startPiece = GetObject().AddChild(std::string(name));
    startPiece->transform.SetPosition(start.position).SetRotation(start.rotation);
    BuildStartPiece(LandscapeOf(scene), *startPiece, name);
}

void SpawSpline::ClearTempScList() {
    After(0.05, [this] {
        // Destroys from the front until one build is left, so the newest survives however many
        // have piled up.
        for (; builds.size() > 1; builds.erase(builds.begin())) builds.front()->Destroy();
    });
}

void SpawSpline::BeginGame() {
    // `IsPlaying` is also what lets SpawnNode place rows from its frame update.
    GameManager::Instance().IsPlaying = begun = true;
    follower->SetEnabled(true);
}

}  // namespace fivelane
