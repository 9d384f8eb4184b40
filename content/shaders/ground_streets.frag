// A city's streets from above, with traffic along them.

#include "palette.glsl"

void main() {
    vec2 at = vWorld.xz / vec2(9.0, 3.6);
    float avenues = Stripes(at.y, 0.025), lanes = Stripes(at.x, 0.02);
    float traffic = smoothstep(0.55, 0.9, Noise(vec2(vWorld.x * 0.5 + TIME * 2.0, floor(at.y + 0.5))));
    vec3 color = GROUND + BODY * (0.5 * Hash(floor(at)));
    color += (ACCENT * 0.3 + SUN * (0.7 * traffic)) * avenues + EDGE * (0.5 * lanes);
    pixel = FinishGround(color, 0.0);
}
