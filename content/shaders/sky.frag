// uv is the azimuth and the elevation, in degrees.

#include "palette.glsl"

void main() {
    float sunward = Bell(vUv.x / (14.0 * SKY_ZOOM));
    float height = max(vUv.y, 0.0);
    vec3 color = mix(SKY, ZENITH, smoothstep(1.2, 6.4, height));
    float low = 1.0 - Saturate(height / (3.2 + 1.4 * sunward));
    color = mix(color, HORIZON, low * low * (0.6 + 0.4 * sunward + 0.3 * FLASH));
    // A little grain hides the bands that eight bits would leave in so slow a gradient.
    pixel = vec4(color + (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 200.0, 1.0);
}
