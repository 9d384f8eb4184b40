/*
 * Starts the resource manager's loading and then turns the queues it depends on by hand until the
 * final callback arrives.
 */
#include "support/BakedContent.h"

#include "resources/ResourceEngine.h"
#include "resources/ResourceManager.h"

namespace fivelane {

void LoadBakedContent() {
    ResourceManager& resources = ResourceManager::Instance();
    bool loaded = false;
    // The second step starts from the first one's callback, so `loaded` turns true only after
    // both.
    resources.BeginInit(resources, [&] { resources.LoadAllConfig(resources, [&] { loaded = true; }); });

    platform::Platform& platform = CurrentPlatform();
    constexpr int moreThanEnough = 10'000;
    for (int round = 0; !loaded; ++round) {
        if (round == moreThanEnough) throw std::runtime_error("the baked tables never finished loading");
        platform.jobs.WaitForAll();
        platform.jobs.Poll();
        platform.http.Poll();
        ResourceEngine::Instance().scheduler.Update();
    }
}

}  // namespace fivelane
