// A banded planet with a ring.

#include "orb.glsl"

void main() {
    vec2 at = mat2(0.95, -0.31, 0.31, 0.95) * OnOrb();
    float globe = Within(length(at));
    float bands = Noise(vec2(at.x * 0.8 + TIME * 0.03, (at.y - 0.14 * at.x * at.x) * 7.0));
    float night = smoothstep(0.35, 1.65, distance(at, vec2(0.65, 0.45)));
    vec3 color = mix(mix(HORIZON, SUN, 0.25 + 0.6 * bands), ZENITH, 0.92 * night);

    float orbit = length(at * vec2(1.0, 4.2));
    float pixelWidth = fwidth(orbit);
    float ring = 0.75 * LineCover(orbit - 1.48, 0.17, pixelWidth) + 0.5 * LineCover(orbit - 1.82, 0.09, pixelWidth);
    ring *= at.y > 0.0 ? 1.0 - globe : 1.0;
    float cover = globe + ring * (1.0 - globe);
    color = mix(color, mix(SUN, HORIZON, 0.35) * 0.85, ring / max(cover, 1e-3));
    pixel = FinishOrb(color, cover, HORIZON * 0.3);
}
