/*
 * Shows frame rates in two ways, both from real time. `FrameRateManager` writes the latest frame's
 * rate to a label at intervals, while `DebugFps` keeps a history of frames and recomputes its
 * statistics in each one.
 */
#include "devtools/aids/FrameRate.h"

#include <fmt/format.h>

#include "core/util/GameUtility.h"
#include "engine/Time.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"

namespace fivelane {
namespace {

constexpr double SampleInterval = 0.2;
constexpr std::size_t BUFOR_LENGTH = 200;  // frames remembered
constexpr double RateValidity = 1;         // seconds for which a frame's rate counts

}  // namespace

std::string FrameRateManager::Format(float rate) {
    // Rounding comes before the split so that it carries over: 59.996 becomes 6000 hundredths and
    // shows as "60.00".
    const long long hundredths = std::llround(rate * 100.0);
    return fmt::format("{}.{:02}", GameUtility::CommaSeperated(hundredths / 100), hundredths % 100);
}

Routine FrameRateManager::Sample() const {
    while (true) {
        // A delta of zero has no rate; the label then keeps its last text.
        if (Time::RealDelta() > 0) label->SetText(Format(1 / Time::RealDelta()));
        co_await RealSeconds(SampleInterval);
    }
}

void DebugFps::OnFrame() {
    if (Time::RealDelta() <= 0) return;
    frames.push_front({Time::RealNow(), Time::RealDelta()});
    if (frames.size() > BUFOR_LENGTH) frames.pop_back();

    const float fps = 1 / Time::RealDelta();
    float sum = 0, minFps = fps, maxFps = fps, longest = 0;
    int counted = 0;
    for (const Frame& frame : frames) {
        longest = std::max(longest, frame.seconds);
        // Older frames count for `longest` only. At a steady 60 frames per second the history
        // reaches back about 3.3 s, but only about 60 frames enter the average.
        if (Time::RealNow() - frame.time > RateValidity) continue;
        const float rate = 1 / frame.seconds;
        ++counted;
        sum += rate;
        minFps = std::min(minFps, rate);
        maxFps = std::max(maxFps, rate);
    }
    // `counted` is at least 1, since the frame just added has age zero. The average is the mean of
    // the rates: frames of 0.01 s and 0.03 s give about 66.7, not 50. `longest` is shown in
    // milliseconds.
    GetObject().Require<Text>().SetText(
        fmt::format("FPS: {:.1f}\nCOUNTED FPS: {}\nAVERAGE FPS: {:.1f}\nMIN FPS: {:.1f}\nMAX FPS: "
                    "{:.1f}\nmaxUpdTime = {:.1f}",
                    fps, counted, sum / static_cast<float>(counted), minFps, maxFps, longest * 1000));
}

}  // namespace fivelane
