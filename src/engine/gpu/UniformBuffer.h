#pragma once

#include <span>

#include "engine/gpu/Handle.h"

namespace fivelane::gpu {

/// Numbers that many programs read alike, such as a camera and its light, handed to the device once for all
/// of them: a uniform block laid out by `std140`, bound to a numbered point that each program is told of with
/// `Program::Share`.
///
/// A program's own uniforms are handed over again whenever another program was used in between, and a
/// software renderer takes fresh storage for them each time; a block is handed over once a picture.
class UniformBuffer {
public:
    explicit UniformBuffer(unsigned point) : point(point) {}

    /// Replaces the contents, and binds them to the point. Call it only while drawing.
    void Fill(std::span<const std::byte> bytes);
    template <class Block>
    void Fill(const Block& block) {
        Fill(std::as_bytes(std::span(&block, 1)));
    }

private:
    unsigned point;
    Handle store;
};

}  // namespace fivelane::gpu
