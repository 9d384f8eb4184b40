/*
 * Builds a program on its first Use: both sources are read with their includes pasted in, compiled
 * and linked, and a failure throws with the driver's log. Share works before or after that,
 * because the blocks are remembered and bound when linking ends. Set finds a uniform by name and
 * writes to whichever program is in use, so Use has to come first.
 */
#include "engine/gpu/Program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include "platform/Assets.h"

namespace fivelane::gpu {
namespace {

// Calls itself for each include, so included files may include others. Names are always taken from
// the shaders folder, also inside an included file.
std::string Source(const std::string& name) {
    constexpr std::string_view Include = "#include \"";
    std::ifstream file(platform::AssetFolder() / "shaders" / name);
    if (!file) throw std::runtime_error("Missing shader " + name);
    std::string source;
    for (std::string line; std::getline(file, line);) {
        // The directive has to start the line, without indentation. In #include "fog.glsl" the
        // name begins at 10 and the last quote is at 18, which leaves 8 characters.
        if (line.starts_with(Include))
            line = Source(line.substr(Include.size(), line.rfind('"') - Include.size()));
        source += line + '\n';
    }
    return source;
}

template <class ReadLog>
[[noreturn]] void Fail(const std::string& name, GLuint id, ReadLog readLog) {
    // GL cuts a longer log to 2047 characters and a terminating zero.
    std::array<char, 2048> log{};
    readLog(id, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("Shader {}: {}", name, log.data()));
}

Handle Compile(GLenum stage, const std::string& name, const std::vector<std::string>& defines) {
    // GLSL ES wants the version on the very first line, and the defines must stand before the
    // source that tests them.
    std::string source =
        "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    for (const auto& define : defines) source += fmt::format("#define {}\n", define);
    // Restarts the count, so that the driver's messages give line numbers of the file and not of
    // the text put before it. Lines after an include are still shifted by its length.
    source += "#line 1\n" + Source(name);

    // Owned from the start, so the shader is deleted when Fail throws.
    Handle shader(Kind::Shader, glCreateShader(stage));
    const char* text = source.c_str();
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) Fail(name, shader.Id(), glGetShaderInfoLog);
    return shader;
}

}  // namespace

Program::Program(const std::string& name, std::vector<std::string> defines)
    : Program(name, name, std::move(defines)) {}

Program::Program(std::string vertexName, std::string fragmentName, std::vector<std::string> defines)
    : vertexName(std::move(vertexName)), fragmentName(std::move(fragmentName)), defines(std::move(defines)) {}

void Program::Use() {
    if (!handle) Link();
    glUseProgram(handle.Id());
}

void Program::Share(std::string block, unsigned point) {
    blocks.emplace_back(std::move(block), point);
    if (handle) Bind(blocks.back());
}

void Program::Bind(const std::pair<std::string, unsigned>& block) const {
    const GLuint index = glGetUniformBlockIndex(handle.Id(), block.first.c_str());
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(handle.Id(), index, block.second);
}

void Program::Link() {
    const std::int64_t heapBefore = MemoryUse::HeapInUse();
    // Both shaders are deleted when this method returns, but GL keeps them for as long as the
    // program they are attached to.
    const Handle vertex = Compile(GL_VERTEX_SHADER, vertexName + ".vert", defines);
    const Handle fragment = Compile(GL_FRAGMENT_SHADER, fragmentName + ".frag", defines);
    Handle program = Handle::Make(Kind::Program);
    glAttachShader(program.Id(), vertex.Id());
    glAttachShader(program.Id(), fragment.Id());
    glLinkProgram(program.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (!linked) Fail(fragmentName, program.Id(), glGetProgramInfoLog);
    // Stored only once linking has succeeded: after a failure the handle is still empty, and the
    // next Use tries again.
    handle = std::move(program);
    for (const auto& block : blocks) Bind(block);
    // Other memory freed in the meantime can make the difference negative, which counts as 0.
    held = {"shader programs", std::max<std::int64_t>(MemoryUse::HeapInUse() - heapBefore, 0)};
    ++linkCount;
}

// Keeps -1 for a uniform that the program lacks, and GL ignores writes to -1. Locations hold
// because a program is linked only once; one asked for before linking would be remembered as -1
// for good.
int Program::Location(std::string_view name) {
    if (const auto known = locations.find(name); known != locations.end()) return known->second;
    const std::string key(name);
    return locations[key] = glGetUniformLocation(handle.Id(), key.c_str());
}

void Program::Set(std::string_view name, int value) { glUniform1i(Location(name), value); }
void Program::Set(std::string_view name, float value) { glUniform1f(Location(name), value); }
void Program::Set(std::string_view name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
void Program::Set(std::string_view name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
void Program::Set(std::string_view name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
// The colour goes over as it is, not multiplied by its alpha as Clear does.
void Program::Set(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }

void Program::Set(std::string_view name, const Mat4& value) {
    // Not transposed, so value[0] is taken as the first column.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, std::span<const Vec4> values) {
    // An empty span has no first element to point at; the uniform then keeps its old values.
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace fivelane::gpu
