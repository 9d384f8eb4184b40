/*
 * Advances game time and real time once a frame from a single clock reading, and deals game time
 * out in fixed steps. BeginFrame comes first, then NextFixedStep until it returns false.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/PerLaunch.h"
#include "platform/Clock.h"

namespace fivelane::Time {
namespace {

struct Clocks {
    ClockReading reading;
    double now = 0;
    double realNow = 0;
    double unstepped = 0;  // game time that no fixed step has covered yet
    float delta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool inFixedStep = false;
};

Clocks& State() { return PerLaunch<Clocks>(); }

}  // namespace

float Delta() { return State().inFixedStep ? FixedStep : State().delta; }
float RealDelta() { return static_cast<float>(State().reading.elapsed); }
double Now() { return State().now; }
double RealNow() { return State().realNow; }
std::int64_t Frame() { return State().frame; }
float Scale() { return State().scale; }
void SetScale(float scale) { State().scale = std::max(0.0f, scale); }
UtcTime Utc() { return State().reading.utc; }
LocalTime Calendar() { return LocalTime(Utc().time_since_epoch() + State().reading.utcOffset); }

UtcTime UtcAt(LocalTime local) {
    using namespace std::chrono;
    // Only whole seconds go through the conversion, and the milliseconds are added back. Rounding
    // down keeps them in 0..999 even before 1970.
    const milliseconds part = local - floor<seconds>(local);
    return floor<milliseconds>(platform::FromLocalTime(floor<seconds>(local))) + part;
}

// Replaces the reading without moving any of the running clocks.
void SetCalendar(const ClockReading& reading) { State().reading = reading; }

void BeginFrame(const ClockReading& reading) {
    Clocks& clocks = State();
    // At scale 1, a stall of one second adds a third of a second to game time but the whole second
    // to real time.
    const double delta = std::min<double>(reading.elapsed, LongestFrame) * clocks.scale;
    clocks.reading = reading;
    clocks.delta = static_cast<float>(delta);
    clocks.now += delta;
    clocks.realNow += reading.elapsed;
    clocks.unstepped += delta;
    ++clocks.frame;
}

bool NextFixedStep() {
    Clocks& clocks = State();
    // With 0.05 s saved up, two steps run and about 0.01 s stays for later frames. The final false
    // also switches Delta back to the frame's own length.
    clocks.inFixedStep = clocks.unstepped >= FixedStep;
    if (clocks.inFixedStep) clocks.unstepped -= FixedStep;
    return clocks.inFixedStep;
}

}  // namespace fivelane::Time
