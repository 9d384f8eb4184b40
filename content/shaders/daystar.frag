// A plain bright sun in a wide glow.

#include "orb.glsl"

void main() {
    vec2 at = OnOrb();
    pixel = FinishOrb(mix(mix(HORIZON, SUN, 0.5), SUN, Saturate(at.y * 0.7 + 0.5)), Within(length(at)), SUN * 0.3);
}
