#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fivelane {

/// Counts the `Text` on its object up from 0.
class CountingText final : public Component {
public:
    CountingText(float seconds, float delay, std::string prefix = {})
        : seconds(seconds), delay(delay), prefix(std::move(prefix)) {}

    void CountTo(int number);

private:
    void Show(long number) const;

    float seconds, delay;
    std::string prefix;
    Tween counting;
};

}  // namespace fivelane
