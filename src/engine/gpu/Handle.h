#pragma once

// The wrappers in this folder are the only code that speaks OpenGL. Making one costs nothing on the
// device: its GL object is created when it is first drawn with. All of them are for the main thread.

#include <utility>

namespace fivelane::gpu {

enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Shader, Program };

/// Owns one GL object, or none.
class Handle {
public:
    Handle() = default;
    Handle(Kind kind, unsigned id) : kind(kind), id(id) {}
    Handle(Handle&& other) noexcept : kind(other.kind), id(std::exchange(other.id, 0)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(kind, other.kind);
        std::swap(id, other.id);
        return *this;
    }
    ~Handle();

    /// A new object of any kind but a shader, which needs to know its stage.
    static Handle Make(Kind kind);

    unsigned Id() const { return id; }
    explicit operator bool() const { return id != 0; }

private:
    Kind kind = Kind::Texture;
    unsigned id = 0;
};

}  // namespace fivelane::gpu
