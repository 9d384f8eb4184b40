#include "engine/gpu/UniformBuffer.h"

#include <GLES3/gl3.h>

namespace fivelane::gpu {

void UniformBuffer::Fill(std::span<const std::byte> bytes) {
    if (!store) store = Handle::Make(Kind::Buffer);
    glBindBuffer(GL_UNIFORM_BUFFER, store.Id());
    // Storage of its own each time, so that the device may still read the last picture's while this one is
    // written.
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, point, store.Id());
}

}  // namespace fivelane::gpu
