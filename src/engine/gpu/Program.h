#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MemoryUse.h"
#include "engine/gpu/Handle.h"

namespace fivelane::gpu {

/// A shader program, from `shaders/<name>.vert` and `.frag` among the assets.
///
/// Sources have no `#version` or precision lines: they are GLSL ES 3.00 at high precision. They may
/// `#include "other.glsl"`, and they number their inputs with `layout(location = N)`.
class Program {
public:
    /// Each of `defines` becomes a `#define` line.
    explicit Program(const std::string& name, std::vector<std::string> defines = {});
    Program(std::string vertexName, std::string fragmentName, std::vector<std::string> defines);

    /// Draws with this program from now on. Throws if it does not compile.
    void Use();
    /// Reads the uniform block `block`, where it has one, from the `UniformBuffer` bound to `point`.
    void Share(std::string block, unsigned point);
    /// How many programs have been linked so far in this process.
    static int LinkCount() { return linkCount; }

    /// Sets a uniform of the program in use; one that it lacks is ignored. A sampler takes its unit.
    void Set(std::string_view name, int value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, Vec2 value);
    void Set(std::string_view name, Vec3 value);
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, Color value);
    void Set(std::string_view name, const Mat4& value);
    void Set(std::string_view name, std::span<const Vec4> values);

private:
    void Link();
    void Bind(const std::pair<std::string, unsigned>& block) const;
    int Location(std::string_view name);

    std::string vertexName, fragmentName;
    std::vector<std::string> defines;
    std::map<std::string, int, std::less<>> locations;
    std::vector<std::pair<std::string, unsigned>> blocks;
    Handle handle;
    /// What the drawing library kept of it, as its linking grew the heap: about a megabyte each in a software
    /// renderer, however small the shader.
    MemoryUse::Held held;
    static inline int linkCount = 0;
};

}  // namespace fivelane::gpu
