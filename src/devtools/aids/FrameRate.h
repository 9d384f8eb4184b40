#pragma once

// Frame-rate readouts. They go by real time, so a paused or hurried game does not mislead them.

#include <deque>

#include "engine/scene/Component.h"

namespace fivelane {

class Text;

/// The rate of one frame, five times a second.
class FrameRateManager : public Component {
public:
    Ref<Text> label;

    /// "2,000.00".
    static std::string Format(float rate);

private:
    void OnEnable() override { StartRoutine(Sample()); }
    Routine Sample() const;
};

/// Writes six lines into the text of its object: the rates of the last second, and the slowest recent frame.
class DebugFps : public Component {
private:
    struct Frame {
        double time;
        float seconds;
    };

    void OnFrame() override;

    std::deque<Frame> frames;  // the latest first
};

}  // namespace fivelane
