// Every mesh, particle and trail. Vertices arrive in world space, with their material's numbers folded in.

#include "light.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 style;  // glow, gloss or shape, fog, cover

uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec2 fogRange;  // where it starts, and one over its depth

out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec3 vStyle;
out float vFog;
#ifdef GLOSSY
out vec3 vNormal;
#endif

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    vUv = uv;
    vWorld = position;
    vStyle = style.xyw;

    vec3 facing = normal * inversesqrt(max(dot(normal, normal), 1e-30));
#ifdef GLOSSY
    vNormal = facing;
    vColor = color;
#else
    vColor = vec4(color.rgb * mix(LightOn(facing), vec3(1.0), style.x), color.a);
#endif

#ifdef BACKDROP
    gl_Position.z = gl_Position.w * 0.999999;
    vFog = 0.0;
#else
    vFog = style.z * clamp((distance(position, eye) - fogRange.x) * fogRange.y, 0.0, 1.0);
#endif
}
