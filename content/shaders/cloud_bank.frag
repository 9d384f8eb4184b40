// A bank of cloud seen from the side. u counts billows along it, and v is the height, from 0 to 1.
// The colour's red lowers the bank toward its ends.

#include "palette.glsl"

float Billow(float at) {
    float across = fract(at) * 2.0 - 1.0;
    return (1.0 - across * across) * (0.45 + 0.55 * Hash(vec2(floor(at), 0.0)));
}

void main() {
    float top = vColor.r * (0.35 + 0.45 * Billow(vUv.x) + 0.2 * Billow(vUv.x * 3.3));
    float depth = top - vUv.y;
    float lit = Saturate(1.0 - depth * 1.7);
    vec3 color = mix(HAZE, mix(mix(HORIZON, ACCENT, 0.7), vec3(1.0), 0.15) * 0.8, lit * lit * Saturate(vUv.y * 3.0));
    float cover = Saturate(depth / (fwidth(depth) * 1.5 + 0.02));
#ifndef BACKDROP
    cover *= Saturate(vUv.y * 4.0);
#endif
    pixel = Finish(color, cover);
}
