#include "palette.glsl"

void main() {
    vec2 at = vWorld.xz / vec2(2.4, 1.2);
    float lines = max(Stripes(at.x, 0.022), Stripes(at.y, 0.016));
    pixel = FinishGround(GROUND + ACCENT * (lines * (0.8 + FLASH)), 0.35);
}
