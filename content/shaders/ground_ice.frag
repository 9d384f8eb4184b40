// A frozen lake of triangular floes, with light in the cracks and drifts of snow.

#include "palette.glsl"

void main() {
    float drifts = Noise(vWorld.xz * vec2(0.12, 0.35));
    vec2 at = mat2(0.3, 0.12, -0.33, 0.62) * vWorld.xz;
    float floe = Hash(floor(at) * 2.0 + step(fract(at.x), fract(at.y)));
    float cracks = max(max(Stripes(at.x, 0.008), Stripes(at.y, 0.008)), Stripes(at.x - at.y, 0.008));
    vec3 color = GROUND * (0.75 + 0.8 * floe) + ACCENT * (0.07 * floe * floe) + EDGE * (cracks * (0.45 + FLASH));
    color = mix(color, mix(HAZE, vec3(0.62, 0.7, 0.8), 0.5), 0.85 * smoothstep(0.55, 0.85, drifts));
    pixel = FinishGround(color, 0.3);
}
