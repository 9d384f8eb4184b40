// What surface.vert hands to a material's fragment shader. A material's own shader includes this file
// and ends with `pixel = Finish(...)`.

in vec4 vColor;  // lit, unless the material is glossy; alpha is not premultiplied
in vec2 vUv;
in vec3 vWorld;
in vec3 vStyle;  // glow, gloss or shape, and 1 unless the surface adds light
in float vFog;

uniform vec3 eye;
uniform vec4 fogColor;
uniform vec4 parameters[12];

out vec4 pixel;

// Applies the fog and the material's blending.
vec4 Finish(vec3 color, float alpha) {
#ifdef BLENDED
    return vec4(color, vStyle.z) * (alpha * (1.0 - vFog));
#else
    return vec4(mix(color, fogColor.rgb, vFog), 1.0);
#endif
}

// How much of a pixel a line covers, given its distance, its half width and the pixel's width.
float LineCover(float away, float halfWidth, float pixelWidth) {
    return clamp((halfWidth - abs(away)) / pixelWidth + 0.5, 0.0, min(1.0, 2.0 * halfWidth / pixelWidth));
}
