// A wall with one window in each square of uv, some of them lit. The colour's alpha is the nearness.

#include "palette.glsl"

void main() {
    vec2 pixelSize = fwidth(vUv) + 1e-5, within = fract(vUv) - 0.5;
    float luck = Hash(floor(vUv));
    float pane = LineCover(within.x, 0.3, pixelSize.x) * LineCover(within.y, 0.22, pixelSize.y);
    vec3 lamp = (luck > 0.86 ? EDGE : SUN) * (smoothstep(0.52, 0.8, luck) * 0.72) + SKY * 0.2;
    // Windows too small to tell apart would only twinkle.
    vec3 glow = mix(lamp * pane, SUN * 0.06, Saturate(max(pixelSize.x, pixelSize.y) * 2.0 - 0.8));
    pixel = Finish(mix(HAZE, BODY * vColor.rgb + glow, vColor.a), 1.0);
}
