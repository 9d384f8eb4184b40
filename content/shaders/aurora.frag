// Two curtains of light. uv is the azimuth and the elevation, in degrees.

#include "palette.glsl"

vec3 Curtain(float azimuth, float hem, float drift) {
    float fold = sin(azimuth * 17.0 + drift);
    float above = vUv.y - hem - 0.75 * fold - 0.3 * sin(azimuth * 41.0 - drift * 1.4);
    float rays = 0.45 + 0.55 * Noise(vec2(azimuth * 150.0 + fold * 4.0 + drift * 2.0, drift));
    float fade = 1.0 - Saturate(above / (2.2 + 2.0 * rays));
    vec3 color = mix(ACCENT, vec3(0.55, 0.25, 1.0), Saturate(above / 2.2));
    return color * (smoothstep(-0.3, 0.2, above) * fade * fade * rays);
}

void main() {
    float azimuth = radians(vUv.x);
    vec3 light = 0.72 * Curtain(azimuth, 2.3, TIME * 0.35) + 0.4 * Curtain(azimuth + 2.3, 3.8, -TIME * 0.27);
    pixel = Finish(light, 1.0 + 0.6 * FLASH);
}
