// A far range. The colour gives a slope's shade and its alpha the nearness; u is 1 where snow may lie, and
// v the height as a share of the peak's.

#include "palette.glsl"

void main() {
    float snow = vUv.x * Saturate((vUv.y - 0.52) / fwidth(vUv.y) + 0.5);
    vec3 color = mix(BODY, mix(vec3(0.72), EDGE * 0.7, 0.3), snow) * vColor.r;
    pixel = vec4(mix(mix(HAZE, HORIZON, 0.25), color, vColor.a), 1.0);
}
