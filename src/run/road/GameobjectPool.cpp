/*
 * Keeps two kinds of pool. GameobjectPool lends copies by template name and takes them back
 * through RecycleObject, either directly or after a wait started by PutObject. PoolManager never
 * takes tiles back: it hands them out in rotation and hides those left behind the camera.
 */
#include "run/road/GameobjectPool.h"

#include "core/util/GameLog.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace fivelane {
namespace {

/// Waits on the pooled object itself, so that the wait ends if the object is returned sooner.
class PendingReturn : public Component {
public:
    Routine Return(float seconds) {
        co_await Seconds(seconds);
        GameobjectPool::Instance()->RecycleObject(GetObject());
    }
};

constexpr float HiddenBehindCamera = 25;

}  // namespace

// Makes the pool on first use. Later additions leave the returned reference valid, since map
// entries do not move.
Pool& GameobjectPool::PoolOf(std::string_view name) {
    const auto found = pool.find(name);
    if (found != pool.end()) return found->second;
    return pool.try_emplace(std::string(name), GetObject(), std::string(Folder).append(name)).first->second;
}

Object& GameobjectPool::GetObject(std::string_view name, Object& parent, const Pose& local) {
    return PoolOf(name).Take([&](Object& copy) {
        copy.SetParent(parent);
        copy.transform.SetLocalPosition(local.position).SetLocalRotation(local.rotation);
    });
}

void GameobjectPool::RecycleObject(Object& object) {
    const auto found = pool.find(object.name);
    // A copy is found by its name, so it must keep the one it was pooled under. Being a child of
    // the pool object marks it as already returned, which makes a second return harmless.
    if (found == pool.end() || object.Parent() == &GetObject()) return;
    tween::StopAll(object);
    if (found->second.Waiting() < maxCount) {
        found->second.Return(object);
    } else {
        object.Destroy();
    }
}

void GameobjectPool::PutObject(Object& object, float seconds) {
    auto& pending = object.GetOrAdd<PendingReturn>();
    pending.StartRoutine(pending.Return(seconds));
}

void GameobjectPool::Preload(std::string_view name, int number) {
    Pool& copies = PoolOf(name);
    // Fill is given a total, not an increase: with 3 waiting and `number` 5 it gets 8.
    copies.Fill(copies.Waiting() + number);
}

void CubepsRecyle::OnEnable() { GameobjectPool::Instance()->PutObject(GetObject(), seconds); }

void ParticleRecyle::OnCreate() {
    GetObject().Require<ParticleSystem>().stopped.Subscribe(
        *this, [this] { GameLog::Debug("{} has stopped", GetObject().name); });
}

void PoolManager::CreatePool(const std::string& templateName, int count) {
    const auto [entry, isNew] = pool.try_emplace(templateName);
    for (int i = 0; isNew && i < count; ++i)
        entry->second.emplace_back(
            Templates::Make(templateName, GetObject(), [](Object& tile) { tile.SetActive(false); }));
}

Object& PoolManager::Reuse(const std::string& templateName) {
    // Throws when the template has no pool or its pool has no tiles.
    auto& tiles = pool.at(templateName);
    Object& tile = *tiles.at(0);
    // Tiles A, B, C become B, C, A and A is handed out, even if it is still showing; the pool must
    // therefore be large enough for the tiles in view. `tile` refers to the object, not its slot,
    // so the rotation does not change it.
    std::rotate(tiles.begin(), tiles.begin() + 1, tiles.end());
    tile.SetActive(true);
    return tile;
}

Object& PoolManager::Reuse(const std::string& templateName, const Pose& pose) {
    Object& tile = Reuse(templateName);
    tile.transform.SetPosition(pose.position).SetRotation(pose.rotation);
    return tile;
}

void PoolManager::OnStart() {
    if (const Camera* main = Camera::Main()) cam = main->GetObject();
}

void PoolManager::OnFrame() {
    if (!cam) return;
    for (const auto& [name, tiles] : pool) {
        for (const auto& tile : tiles)
            if (tile->transform.Position().z + HiddenBehindCamera < cam->transform.Position().z)
                tile->SetActive(false);
    }
}

}  // namespace fivelane
