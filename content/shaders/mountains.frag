// A far range. The colour gives a slope's shade and its alpha the nearness; snow lies where u is over 0.5.

#include "palette.glsl"

void main() {
    float snow = Saturate((vUv.x - 0.5) / (fwidth(vUv.x) + 1e-4) + 0.5);
    vec3 snowColor = mix(mix(HAZE, vec3(0.2, 0.36, 0.7), 0.5), vec3(0.62, 0.74, 0.84), Saturate(vColor.r * 1.7 - 0.65));
    pixel = vec4(mix(mix(HAZE, HORIZON, 0.2), mix(BODY * vColor.r, snowColor, snow), vColor.a), 1.0);
}
