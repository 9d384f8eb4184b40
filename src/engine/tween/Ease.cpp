/*
 * Maps progress to eased progress, clamped at both ends; the Out curves call Eased again with `1 -
 * t` to mirror their In curves.
 */
#include "engine/tween/Ease.h"

#include "engine/Math.h"

namespace fivelane {

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float Overshoot = 1.70158f;  // a tenth of the way
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - Eased(Ease::InQuad, 1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - Eased(Ease::InCubic, 1 - t);
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        // Negative until t reaches about 0.63 (at 0.5 it is about -0.088), so OutBack exceeds 1
        // after about 0.37.
        case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
    }
    return t;
}

}  // namespace fivelane
