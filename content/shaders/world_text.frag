// Glyphs from the distance-field atlas. vParameter0 is the outline's colour, and vParameter1.x the
// field's value at the outline's edge.

#include "surface.glsl"

uniform sampler2D atlas;

void main() {
    float field = texture(atlas, vUv).r;
    float sharpness = 1.0 / max(length(vec2(dFdx(field), dFdy(field))), 0.01);
    float glyph = clamp((field - 0.5) * sharpness + 0.5, 0.0, 1.0);
    float outline = clamp((field - vParameter1.x) * sharpness + 0.5, 0.0, 1.0) * vParameter0.a * (1.0 - glyph);
    float cover = glyph + outline;
    pixel = Finish(mix(vParameter0.rgb, vColor.rgb, glyph / max(cover, 1e-4)), cover * vColor.a);
}
