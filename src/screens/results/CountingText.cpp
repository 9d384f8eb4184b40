/*
 * Counts a number up on the object's own Text, in real time; a new count stops the one still
 * running and starts again from 0.
 */
#include "screens/results/CountingText.h"

#include "engine/canvas/Text.h"

namespace fivelane {

void CountingText::CountTo(int number) {
    counting.Stop();
    // Shown before the delay, or the old number would stand until the count starts.
    Show(0);
    // Halfway to 250 it shows 125; double keeps large numbers exact, where float loses units above
    // 16777216.
    const auto step = [this, number](float share) { Show(std::lround(static_cast<double>(number) * share)); };
    counting = tween::Progress(*this, seconds, step).Delayed(delay).InRealTime();
}

void CountingText::Show(long number) const {
    GetObject().Require<Text>().SetText(prefix + std::to_string(number));
}

}  // namespace fivelane
