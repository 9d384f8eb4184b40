#include "engine/gpu/VertexBuffer.h"

#include <GLES3/gl3.h>

namespace fivelane::gpu {
namespace {

/// GL takes offsets into a buffer in the guise of pointers.
const void* AsPointer(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

}  // namespace

VertexBuffer::VertexBuffer(std::size_t stride, std::vector<Attribute> attributes)
    : stride(stride), attributes(std::move(attributes)) {}

void VertexBuffer::Create() {
    array = Handle::Make(Kind::VertexArray);
    vertexStore = Handle::Make(Kind::Buffer);
    indexStore = Handle::Make(Kind::Buffer);
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexStore.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexStore.Id());
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        const bool bytes = attribute.type == Attribute::UnitByte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(stride), AsPointer(attribute.offset));
    }
}

void VertexBuffer::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // A buffer that is filled a second time is one that changes every frame.
    const bool streamed = static_cast<bool>(array);
    if (!streamed) Create();
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexStore.Id());
    Fill(GL_ARRAY_BUFFER, vertices, vertexRoom, streamed);
    Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), indexRoom, streamed);
    indexTotal = indices.size();
}

void VertexBuffer::Fill(unsigned target, std::span<const std::byte> bytes, std::size_t& room, bool streamed) {
    if (!streamed) {
        room = bytes.size();
        return glBufferData(target, static_cast<GLsizeiptr>(room), bytes.data(), GL_STATIC_DRAW);
    }
    // New storage for every frame would cost a software renderer a fresh block, and the faults of its pages,
    // each time; so the storage is kept, and grows with room to spare.
    if (bytes.size() > room) {
        room = bytes.size() + bytes.size() / 2;
        glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
    }
    if (!bytes.empty()) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

void VertexBuffer::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(array.Id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   AsPointer(firstIndex * sizeof(std::uint32_t)));
}

void DrawFullScreen() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace fivelane::gpu
