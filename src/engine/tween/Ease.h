#pragma once

namespace fivelane {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,   ///< Pulls back before it sets off.
    OutBack,  ///< Overshoots and settles.
};

/// The eased share of the way at time `t`, which is clamped to 0..1.
float Eased(Ease ease, float t);

}  // namespace fivelane
