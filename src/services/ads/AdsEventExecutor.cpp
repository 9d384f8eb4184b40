/*
 * Collects actions under a mutex from whatever thread posts them, while a pump object takes out
 * the whole queue once a frame and runs it in posting order.
 */
#include "services/ads/AdsEventExecutor.h"

#include "core/framework/MonoSingleton.h"

namespace fivelane {

class AdsEventExecutor::Pump : public MonoSingleton<Pump> {
public:
    const std::shared_ptr<AdsEventExecutor> executor = std::make_shared<AdsEventExecutor>();

private:
    void OnFrame() override {
        std::vector<std::function<void()>> actions;
        {
            const std::lock_guard lock(executor->mutex);
            // Swapping lets the actions run without the lock: one that posts another doesn't
            // deadlock, and the new one waits for the next frame.
            actions.swap(executor->adEventsQueue);
        }
        for (const auto& action : actions) Faults::Guard("posted action", action);
    }
};

std::shared_ptr<AdsEventExecutor> AdsEventExecutor::Initialize() { return Pump::Instance().executor; }

void AdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    adEventsQueue.push_back(std::move(action));
}

void AdsEventExecutor::InvokeInUpdate(const Event<>& event) {
    ExecuteInUpdate([&event] { event.Raise(); });
}

}  // namespace fivelane
