#include "orb.glsl"

void main() {
    vec2 at = OnOrb();
    float seas = smoothstep(0.42, 0.7, 0.65 * Noise(at * 2.2 + 5.0) + 0.35 * Noise(at * 6.0));
    float dusk = smoothstep(0.5, 1.7, distance(at, vec2(-0.35, 0.4)));
    vec3 color = mix(SUN * 0.84, mix(SKY, HORIZON, 0.6), 0.25 * seas + 0.5 * dusk);
    pixel = FinishOrb(color, Within(length(at)), mix(HORIZON, SUN, 0.4) * 0.3);
}
