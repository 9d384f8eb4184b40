// Flat colour, or with PICTURE a tinted picture, or with GLYPHS letters from their distance field.

uniform sampler2D picture;

in vec2 uv;
in vec4 color;
flat in vec3 field;

out vec4 result;

void main() {
#if defined(GLYPHS)
    float coverage = clamp(texture(picture, uv).r * field.x + field.y, 0.0, 1.0);
    result = color * mix(coverage, coverage * coverage, field.z);
#elif defined(GRAY)
    vec4 texel = texture(picture, uv);
    result = vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a) * color.a;
#elif defined(PICTURE)
    // The bias picks the larger of two mipmaps, which keeps icons crisp.
    result = texture(picture, uv, -0.4) * color;
#else
    result = color;
#endif
}
