#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace fivelane {

/// A number, vector or colour over time, through keys given in time order. It holds still beyond its ends.
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
        Ease arrival = Ease::Linear;  ///< How the value comes from the key before.
    };

    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    bool Empty() const { return keys.empty(); }

    T At(float time) const {
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const Key& from = keys[i - 1];
            const Key& to = keys[i];
            if (time >= to.time) continue;
            return Mix(from.value, to.value, Eased(to.arrival, InverseLerp(from.time, to.time, time)));
        }
        return keys.empty() ? T{} : keys.back().value;
    }

private:
    std::vector<Key> keys;
};

}  // namespace fivelane
