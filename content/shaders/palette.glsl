// What the scenery's shaders are given by the paintbox, and the tools they share.

#include "surface.glsl"

#define ZENITH parameters[0].rgb
#define SKY parameters[1].rgb
#define HORIZON parameters[2].rgb
#define HAZE parameters[3].rgb
#define GROUND parameters[4].rgb
#define BODY parameters[5].rgb
#define EDGE parameters[6].rgb
#define ACCENT parameters[7].rgb
#define SUN parameters[8].rgb
#define ROAD parameters[9].rgb
#define TIME parameters[10].x
#define FEVER parameters[10].y
#define FLASH parameters[10].z
#define SKY_ZOOM parameters[10].w
#define SUNWARD parameters[11].xy
#define SIGHT parameters[11].z

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

// 1 at 0 and a half at 1, with long soft tails.
float Bell(float x) { return 1.0 / (1.0 + x * x); }

// A number in 0..1 that is the same all over a cell, and unrelated to its neighbours'.
float Hash(vec2 cell) {
    uvec2 bits = uvec2(ivec2(cell));
    uint mixed = bits.x * 0x2C1B3C6Du + bits.y * 0x297A2D39u;
    mixed = (mixed ^ (mixed >> 15)) * 0x45D9F3B5u;
    return float(int(mixed >> 16)) / 65535.0;
}

// Smooth hills and hollows in 0..1, about one unit across.
float Noise(vec2 at) {
    vec2 cell = floor(at), t = at - cell;
    t = t * t * (3.0 - 2.0 * t);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

// Lines at whole values of `at`, which fade to their average as they crowd together.
float Stripes(float at, float halfWidth) {
    float pixelWidth = fwidth(at) + 1e-5;
    float sharp = LineCover(fract(at + 0.5) - 0.5, halfWidth, pixelWidth);
    return mix(sharp, 2.0 * halfWidth, Saturate(pixelWidth * 2.0 - 0.3));
}

// The streak that the sun leaves on a shiny level surface, seen along the unit vector `sight`.
float SunStreak(vec3 sight) {
    float aside = sight.x * SUNWARD.y - sight.z * SUNWARD.x;
    return Bell(aside / (0.03 * SKY_ZOOM)) * Saturate(dot(sight.xz, SUNWARD));
}

// Fades the ground into the haze, and lays the sun's streak on it as strongly as `shine`.
vec4 FinishGround(vec3 color, float shine) {
    vec3 reach = vWorld - eye;
    float away = length(reach);
    float clear = 1.0 - Saturate(away / SIGHT);
    color = mix(HAZE, color, clear * sqrt(clear));
    color += mix(HORIZON, SUN, 0.4) * (shine * SunStreak(reach / away) * (1.0 - clear));
    return vec4(color, 1.0);
}
