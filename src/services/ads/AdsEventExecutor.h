#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Event.h"

namespace fivelane {

/// Carries actions from any thread to the main one, where they run in order in the next frame.
/// A thread keeps the queue alive by its pointer; what it posts after the launch has ended never runs.
class AdsEventExecutor {
public:
    /// The launch's queue, made at the first call. Main thread only.
    static std::shared_ptr<AdsEventExecutor> Initialize();

    void ExecuteInUpdate(std::function<void()> action);
    /// `event` must last the launch.
    void InvokeInUpdate(const Event<>& event);

private:
    class Pump;

    std::mutex mutex;
    std::vector<std::function<void()>> adEventsQueue;
};

}  // namespace fivelane
