#pragma once

// Pictures packed into a square texture shelf by shelf, left to right and then upwards in rows, one texel
// apart so that filtering never mixes neighbours. All sizes and places are in texels.

#include <algorithm>
#include <utility>

#include "engine/Math.h"

namespace fivelane {

class Shelves {
public:
    explicit constexpr Shelves(int side) : side(side) {}

    /// Whether a picture of `size` still has room.
    constexpr bool Fits(glm::ivec2 size) const {
        const int bottom = next.x + size.x >= side ? next.y + shelfHeight + 1 : next.y;
        return bottom + size.y < side;
    }

    /// The top left corner of the room taken for a picture of `size`; call only when it `Fits`, or after
    /// `Clear`.
    glm::ivec2 Take(glm::ivec2 size) {
        if (next.x + size.x >= side) next = {1, next.y + std::exchange(shelfHeight, 0) + 1};
        const glm::ivec2 place = next;
        next.x += size.x + 1;
        shelfHeight = std::max(shelfHeight, size.y);
        return place;
    }

    /// Forgets every place taken.
    void Clear() {
        next = {1, 1};
        shelfHeight = 0;
    }

private:
    int side;
    glm::ivec2 next{1, 1};  ///< the free corner on the shelf being filled
    int shelfHeight = 0;
};

}  // namespace fivelane
