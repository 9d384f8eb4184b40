// A disc in the sky. Its square is twice as wide as it is, to leave room for a halo.

#include "palette.glsl"

// From the centre, in radii, with y up.
vec2 OnOrb() { return (vUv - 0.5) * vec2(4.0, -4.0); }

// How much of this pixel lies within the unit circle.
float Within(float radius) { return Saturate((1.0 - radius) / fwidth(radius) + 0.5); }

vec4 FinishOrb(vec3 color, float cover, vec3 halo) {
    float fade = Saturate(2.0 - length(OnOrb()));
    return vec4(mix(halo * (fade * fade * fade * (1.0 + FLASH)), color, cover), cover);
}
