#include "platform/Clock.h"

#include <utility>

namespace fivelane::platform {
using namespace std::chrono;

Clock::Clock(const Options& options)
    : step(options.steppedFps ? 1.0 / *options.steppedFps : 0),
      launched(steady_clock::now()),
      launchDate(options.date),
      calendar(options.date.value_or(system_clock::now())) {
    if (IsStepped()) launchDate = calendar;
}

double Clock::Tick() {
    const double elapsed = IsStepped() ? step + std::exchange(skipped, 0)
                                       : duration<double>(steady_clock::now() - launched).count() - seconds;
    seconds += elapsed;
    calendar =
        launchDate ? *launchDate + round<microseconds>(duration<double>(seconds)) : system_clock::now();
    return elapsed;
}

}  // namespace fivelane::platform
