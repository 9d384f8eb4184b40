// Every mesh, particle and trail. Vertices arrive in world space, with their material's numbers folded in.

#define PASSED out
#include "surface_inputs.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 style;  // glow, gloss or shape, fog, cover

// The camera and its light, handed over once a picture for all of its programs.
layout(std140) uniform Scene {
    mat4 worldToClip;
    vec3 eye;
    vec3 toLight;
    vec4 light, ambientAbove, ambientBelow, zenith, horizon, ground, rim, fogColor;
    vec2 fogRange;  // where it starts, and one over its depth
};
uniform vec4 parameters[12];  // the material's own

// One directional light over an ambient light that is brighter from above.
vec3 LightOn(vec3 facing) {
    vec3 ambient = mix(ambientBelow.rgb, ambientAbove.rgb, facing.y * 0.5 + 0.5);
    return ambient + light.rgb * max(dot(facing, toLight), 0.0);
}

void PassUniforms() {
    vEye = eye, vFogColor = fogColor.rgb;
#ifdef GLOSSY
    vToLight = toLight, vZenith = zenith.rgb, vHorizon = horizon.rgb, vGround = ground.rgb, vRim = rim.rgb;
#else
    vParameter0 = parameters[0], vParameter1 = parameters[1], vParameter2 = parameters[2];
    vParameter3 = parameters[3], vParameter4 = parameters[4], vParameter5 = parameters[5];
    vParameter6 = parameters[6], vParameter7 = parameters[7], vParameter8 = parameters[8];
    vParameter9 = parameters[9], vParameter10 = parameters[10], vParameter11 = parameters[11];
#endif
}

void main() {
    PassUniforms();
    gl_Position = worldToClip * vec4(position, 1.0);
    vUv = uv;
    vWorld = position;
    vStyle = style.xyw;

    vec3 facing = normal * inversesqrt(max(dot(normal, normal), 1e-30));
#ifdef GLOSSY
    vNormal = facing;
    vLight = LightOn(facing);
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
