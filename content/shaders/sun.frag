// A setting sun, cut by slats that widen as they sink.

#include "orb.glsl"

void main() {
    vec2 at = OnOrb();
    float gap = Saturate(0.4 - at.y) * 0.36;
    float slats = at.y * 5.0 + TIME * 0.25;
    float cut = LineCover(fract(slats) - 0.5, gap, fwidth(slats));
    vec3 color = mix(mix(HORIZON, vec3(1.0, 0.25, 0.55), 0.7), SUN, smoothstep(-0.65, 0.85, at.y));
    pixel = FinishOrb(color * 0.9, Within(length(at)) * (1.0 - cut), HORIZON * 0.3 * step(0.97, length(at)));
}
