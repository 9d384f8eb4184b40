// Clouds of gas all round. uv is the azimuth and the elevation, in degrees.

#include "palette.glsl"

void main() {
    // Mirrored, so that there is no seam behind.
    vec2 at = vec2(abs(vUv.x + 90.0 - 360.0 * step(90.0, vUv.x)) / SKY_ZOOM, vUv.y) * 0.24;
    float broad = Noise(at + vec2(0.0, TIME * 0.02));
    float gas = 0.6 * broad + 0.4 * Noise(at * 2.7 + broad * 1.5);
    float belt = Bell((vUv.y - 0.5) / 5.0);
    vec3 color = mix(ZENITH, SKY, Saturate(gas * (0.4 + 1.3 * belt)));
    color = mix(color, HORIZON, smoothstep(0.4, 1.0, gas) * belt * (0.9 + FLASH));
    pixel = vec4(color, 1.0);
}
