/*
 * Times the same number of frames with pooled and with freshly made objects, so that the two costs
 * can be compared in the log. Both tests run one coroutine and differ only in the spawn method and
 * the caption handed to it.
 */
#include "devtools/aids/PoolBenchmark.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/scene/Templates.h"
#include "platform/Log.h"
#include "run/road/GameobjectPool.h"

namespace fivelane {
namespace {

constexpr int MeasuredFrames = 500;
constexpr float LifeSeconds = 2;

Vec3 RandomPlace() {
    constexpr int reach = 30;
    return {Random::Range(-reach, reach), Random::Range(-reach, reach), Random::Range(-reach, reach)};
}

}  // namespace

void GameManager_GiveUp::TestOfOP() {
    StartRoutine(Measure(&GameManager_GiveUp::CreateOfOP, "使用对象池500帧使用秒数:"));
}

void GameManager_GiveUp::TestOfNotOP() {
    StartRoutine(Measure(&GameManager_GiveUp::CreateOfNotOP, "无对象池500帧使用秒数:"));
}

// The coroutine keeps the caption as a view across its waits, so the text must outlive them; the
// callers pass string literals.
Routine GameManager_GiveUp::Measure(void (GameManager_GiveUp::*spawn)(), std::string_view caption) {
    Log::Info("crfeate");
    float seconds = 0;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        (this->*spawn)();
        co_await NextFrame();
        seconds += Time::Delta();
    }
    Log::Info("{}{}", caption, seconds);
}

void GameManager_GiveUp::CreateOfOP() {
    GameobjectPool& pool = *GameobjectPool::Instance();
    pool.PutObject(pool.GetObject(testObject, GetObject(), {RandomPlace()}), LifeSeconds);
}

void GameManager_GiveUp::CreateOfNotOP() {
    Object& copy = Templates::Make(std::string(GameobjectPool::Folder) + testObject, GetObject());
    copy.transform.SetLocalPosition(RandomPlace());
    // The copy may already be gone when its two seconds are up, hence the test before it is
    // destroyed.
    After(LifeSeconds, [spawned = Ref(copy)] {
        if (spawned) spawned->Destroy();
    });
}

}  // namespace fivelane
