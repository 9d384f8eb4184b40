/*
 * Builds the object tree of a level scene in code. RegisterRun registers a builder under the name
 * of each entry in LevelScenes, and BuildLevel then fills the scene's root object. The order
 * matters, since later parts take references to earlier ones: the road needs the player's
 * follower, and the landscape needs the player and the camera.
 */
#include "run/level/LevelScenes.h"

#include "engine/scene/Scenes.h"
#include "run/cameras/CameraNew.h"
#include "run/cameras/CameraRigs.h"
#include "run/car/Jumps.h"
#include "run/car/PlayerController.h"
#include "run/car/Steering.h"
#include "run/doors/SelectDoorManager.h"
#include "run/effects/RunTemplates.h"
#include "run/effects/ShowFireworks.h"
#include "run/level/DataManager1.h"
#include "run/level/GameLevel.h"
#include "run/level/GameManager.h"
#include "run/road/GameobjectPool.h"
#include "run/road/SpawSpline.h"
#include "run/road/SpawnNode.h"

namespace fivelane {
namespace {

void AddSound(Object& level) {
    Object& holder = level.AddChild("DataManager");
    auto& data = holder.Add<DataManager1>();
    data.soundAudioSource = holder.Add<AudioSource>();
    data.soundEffectAudioSource = level.AddChild("SoundEffect").Add<AudioSource>();
}

PlayerController& AddPlayer(Object& level) {
    Object& object = level.AddChild("move");
    object.transform.SetLocalAngles({0, 90, 0});
    // The follower moves first, so that a row is judged where the car is drawn.
    auto& follower = object.Add<SplineFollower>();
    follower.SetEnabled(false);
    auto& player = object.Add<PlayerController>();
    player.sf = follower;

    player.steering = object.Add<Steering>();
    player.steering->MaxCarHeadRotate = 28;
    player.steering->followSpeed = 16;
    player.steering->MaxTiltBoundary = 12;
    player.steering->ShakeRoateSpeed = 3;

    player.jumps = object.Add<Jumps>();
    player.jumps->landingY = 0.3f;
    player.jumps->landingDurTime = 0.11f;
    player.jumps->landingNumber = 2;
    player.jumps->landingRecessionRange = 0.55f;
    return player;
}

void BuildLevel(const LevelScene& scene, Object& level) {
    level.AddChild("GameLevel").Add<GameLevel>();
    level.AddChild("GameobjectPool").Add<GameobjectPool>();
    level.AddChild("PoolManager").Add<PoolManager>();
    AddSound(level);

    PlayerController& player = AddPlayer(level);
    // Has to come before BuildLandscape, which dereferences CameraTs.
    player.CameraTs = BuildRunCamera(level, player.GetObject());
    level.AddChild("SpawSpline").Add<SpawSpline>(scene, *player.sf);

    Object& noteContent = level.AddChild("noteContent");
    noteContent.tag = "ObjPool";
    level.AddChild("SpawnNode").Add<SpawnNode>(noteContent);

    Object& fireworks = level.AddChild("FireWorks");
    fireworks.Add<ShowFireworks>(BuildEffectLook(fireworks, EffectKind::Fireworks));
    // SelectDoorManager is shared and not part of this tree, so each build hands it the new
    // level's fireworks.
    SelectDoorManager::Instance().FireWorks = fireworks;

    // CameraNew and its GameBg are used without a check and must exist by now.
    BuildLandscape(LandscapeOf(scene),
                   {level, player.GetObject(), *player.CameraTs, *CameraNew::Instance()->GameBg});
}

}  // namespace

Landscape LandscapeOf(const LevelScene& scene) {
    // The flag is read on each call, so the scene Demo_01 gives RingTunnel in a normal run and
    // GoldRush in a coin level.
    return GameManager::Instance().isCoinLevel ? Landscape::GoldRush : scene.landscape;
}

void RegisterRun() {
    RegisterRunTemplates();
    // The builder keeps a reference to its entry. That holds because LevelScenes has static
    // storage; entries of a local list would be gone by the time a scene is loaded.
    for (const LevelScene& scene : LevelScenes)
        Scenes::Register(std::string(scene.name), [&scene](Object& level) { BuildLevel(scene, level); });
}

}  // namespace fivelane
