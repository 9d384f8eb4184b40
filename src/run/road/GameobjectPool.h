#pragma once

#include <limits>
#include <map>

#include "engine/scene/Pool.h"
#include "engine/spline/Spline.h"
#include "run/LevelComponent.h"

namespace fivelane {

/// The run's items and effects, pooled by the name of their template in the folder "SpawnItem".
class GameobjectPool : public LevelComponent<GameobjectPool> {
public:
    static constexpr std::string_view Folder = "SpawnItem/";

    using Component::GetObject;
    /// An active copy, at `local` under `parent`.
    Object& GetObject(std::string_view name, Object& parent, const Pose& local = {});
    /// Does nothing to an object that is in the pool already, or never came from it.
    void RecycleObject(Object& object);
    /// The same after `seconds`, unless the object has been in the pool meanwhile.
    void PutObject(Object& object, float seconds);
    /// Makes `number` more idle copies.
    void Preload(std::string_view name, int number);

    /// The most idle copies kept of one template; more are destroyed.
    int MaxCount() const { return maxCount; }
    void SetMaxCount(int count) { maxCount = std::max(count, 0); }

private:
    Pool& PoolOf(std::string_view name);

    std::map<std::string, Pool, std::less<>> pool;
    int maxCount = std::numeric_limits<int>::max();
};

/// Returns its object to the pool a while after each time it was taken out.
class CubepsRecyle : public Component {
public:
    explicit CubepsRecyle(float seconds = 3) : seconds(seconds) {}

private:
    void OnEnable() override;

    float seconds;
};

/// Notes in the log when the particle system on its object has stopped.
class ParticleRecyle : public Component {
private:
    void OnCreate() override;
};

/// Copies of scenery tiles that are used in turn, and hidden once they are well behind the camera along z.
class PoolManager : public LevelComponent<PoolManager> {
public:
    /// Nothing when that template has its copies already.
    void CreatePool(const std::string& templateName, int count);
    /// Activates the copy that was used longest ago.
    Object& Reuse(const std::string& templateName);
    Object& Reuse(const std::string& templateName, const Pose& pose);

private:
    void OnStart() override;
    void OnFrame() override;

    std::map<std::string, std::vector<Ref<Object>>> pool;  // the least recently used first
    Ref<Object> cam;
};

}  // namespace fivelane
