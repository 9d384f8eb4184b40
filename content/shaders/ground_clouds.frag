// A sea of cloud, lit from the horizon.

#include "palette.glsl"

void main() {
    vec2 at = vWorld.xz * vec2(0.085, 0.24) + vec2(0.0, TIME * 0.05);
    float broad = Noise(at);
    float billow = 0.62 * broad + 0.38 * (1.0 - abs(2.0 * Noise(at * 2.9 + broad) - 1.0));
    vec3 color = mix(GROUND, HAZE, smoothstep(0.25, 0.7, billow));
    color = mix(color, mix(HORIZON, ACCENT, 0.5) * 0.7, 0.6 * smoothstep(0.55, 0.9, billow));
    pixel = FinishGround(color, 0.0);
}
