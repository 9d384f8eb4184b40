// What the scenery's shaders are given by the paintbox, and the tools they share.

#include "surface.glsl"

#define ZENITH vParameter0.rgb
#define SKY vParameter1.rgb
#define HORIZON vParameter2.rgb
#define HAZE vParameter3.rgb
#define GROUND vParameter4.rgb
#define BODY vParameter5.rgb
#define EDGE vParameter6.rgb
#define ACCENT vParameter7.rgb
#define SUN vParameter8.rgb
#define ROAD vParameter9.rgb
#define TIME vParameter10.x
#define FEVER vParameter10.y
#define FLASH vParameter10.z
#define SKY_ZOOM vParameter10.w
#define SUNWARD vParameter11.xy
#define SIGHT vParameter11.z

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
    vec3 reach = vWorld - vEye;
    float away = length(reach);
    float clear = 1.0 - Saturate(away / SIGHT);
    color = mix(HAZE, color, clear * sqrt(clear));
    color += mix(HORIZON, SUN, 0.4) * (shine * SunStreak(reach / away) * (1.0 - clear));
    return vec4(color, 1.0);
}
