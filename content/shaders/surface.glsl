// What every material's fragment shader starts from. It ends with `pixel = Finish(...)`.

#define PASSED in
#include "surface_inputs.glsl"

out vec4 pixel;

// Applies the fog and the material's blending.
vec4 Finish(vec3 color, float alpha) {
#ifdef BLENDED
    return vec4(color, vStyle.z) * (alpha * (1.0 - vFog));
#else
    return vec4(mix(color, vFogColor, vFog), 1.0);
#endif
}

// How much of a pixel a line covers, given its distance, its half width and the pixel's width.
float LineCover(float away, float halfWidth, float pixelWidth) {
    return clamp((halfWidth - abs(away)) / pixelWidth + 0.5, 0.0, min(1.0, 2.0 * halfWidth / pixelWidth));
}
