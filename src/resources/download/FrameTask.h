#pragma once

namespace fivelane {

enum class FrameState {
    Nothing,  ///< only waiting: the next task may have this frame
    Slow,     ///< did this frame's share of work
    Finish,   ///< did that too, and is over
};

/// A small job that the scheduler steps once a frame.
class FrameTask {
public:
    virtual ~FrameTask() = default;
    virtual FrameState Update() = 0;
};

}  // namespace fivelane
