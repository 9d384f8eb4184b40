/*
 * Counts the faults of the launch, keeps the latest text and passes each one to a single optional
 * listener. All of it sits in one per-launch value.
 */
#include "engine/Faults.h"

#include "engine/PerLaunch.h"
#include "platform/Log.h"

namespace fivelane::Faults {
namespace {

struct Tally {
    int count = 0;
    std::string last;
    std::function<void(std::string_view)> listener;
};

}  // namespace

void Report(std::string_view what) {
    Tally& tally = PerLaunch<Tally>();
    ++tally.count;
    tally.last = what;
    Log::Error("Fault: {}", what);
    // Called last, so a listener that asks for the count or the latest text finds this fault
    // included.
    if (tally.listener) tally.listener(what);
}

void Forward(std::function<void(std::string_view)> listener) {
    PerLaunch<Tally>().listener = std::move(listener);
}

int Count() { return PerLaunch<Tally>().count; }

const std::string& Last() { return PerLaunch<Tally>().last; }

}  // namespace fivelane::Faults
