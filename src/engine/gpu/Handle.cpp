/*
 * Pairs each kind of GL object with the calls that create and delete it, so that one owning type
 * serves them all.
 */
#include "engine/gpu/Handle.h"

#include <GLES3/gl3.h>

namespace fivelane::gpu {

Handle Handle::Make(Kind kind) {
    GLuint id = 0;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
        // The id stays 0, so asking for a shader here gives an empty handle; Program.cpp calls
        // glCreateShader itself.
        case Kind::Shader: break;
    }
    return {kind, id};
}

Handle::~Handle() {
    // A handle that was moved from holds 0, so each object is deleted once, by its last owner.
    if (id == 0) return;
    switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
        case Kind::Shader: glDeleteShader(id); break;
    }
}

}  // namespace fivelane::gpu
