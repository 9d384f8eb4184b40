/*
 * Brings the cloud services up by checking their dependencies, with one repair and a second check
 * if the first says no. Connect waits for callbacks by polling a Reply, so the rest of it runs in
 * the routine and not on the callback's thread. It ends in READY or FAILED, and InitStart does
 * nothing after either.
 */
#include "services/remoteconfig/CloudServices.h"

#include <atomic>

#include "core/util/GameLog.h"
#include "platform/Log.h"
#include "services/Services.h"
#include "services/remoteconfig/RemoteData.h"

namespace fivelane {
namespace {

/// A yes or no that may come on any thread, more than once, or after its asker is gone. The first counts.
class Reply {
public:
    // The callback holds its own share of the state, so a late answer still has somewhere to go
    // after the Reply is gone.
    std::function<void(bool)> Receiver() const {
        return [state = state](bool yes) {
            State waiting = State::Waiting;
            // Succeeds only while the state is Waiting, so later answers change nothing.
            state->compare_exchange_strong(waiting, yes ? State::Yes : State::No);
        };
    }
    bool Came() const { return *state != State::Waiting; }
    bool IsYes() const { return *state == State::Yes; }

private:
    enum class State { Waiting, Yes, No };
    std::shared_ptr<std::atomic<State>> state = std::make_shared<std::atomic<State>>(State::Waiting);
};

}  // namespace

void CloudServices::InitStart() {
    GameLog::Debug("(CloudServices) InitStart");
    if (serviceStatus == ServiceStatus::INIT) RestartRoutine("Connect", Connect());
}

Routine CloudServices::Connect() {
    platform::RemoteConfigService& service = *OutsideServices().remoteConfig;
    Reply available;
    service.CheckDependencies(available.Receiver());
    co_await Until([&] { return available.Came(); });

    if (!available.IsYes()) {
        const Reply repaired;
        // Says only that the repair has ended, not that it worked; the second check decides that.
        service.RepairDependencies([tell = repaired.Receiver()] { tell(true); });
        co_await Until([&] { return repaired.Came(); });
        // A new state is needed: the old one already holds No, so the wait would end at once and
        // the second answer would be ignored.
        available = Reply();
        service.CheckDependencies(available.Receiver());
        co_await Until([&] { return available.Came(); });
    }

    if (available.IsYes()) {
        StartServices();
    } else {
        Log::Error("(CloudServices) The service's dependencies are not available");
        serviceStatus = ServiceStatus::FAILED;
    }
}

void CloudServices::StartServices() {
    StartRoutine("FetchDataAsync", RemoteData::FetchDataAsync());
    serviceStatus = ServiceStatus::READY;
}

}  // namespace fivelane
