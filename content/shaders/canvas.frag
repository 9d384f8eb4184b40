// Flat colour, or with TEXTURED what `ink` says of a picture: tinted, in gray, or letters from their
// distance field. A software renderer runs every side of a branch, so the three are worked out from one
// texel and one is picked, rather than linked as programs of their own at a megabyte each.

uniform sampler2D picture;
uniform int ink;  // Brush::Ink

in vec2 uv;
in vec4 color;
flat in vec3 field;

out vec4 result;

void main() {
#ifdef TEXTURED
    // The bias picks the larger of two mipmaps, which keeps icons crisp.
    vec4 texel = texture(picture, uv, -0.4);
    float coverage = clamp(texel.r * field.x + field.y, 0.0, 1.0);
    vec4 letters = color * mix(coverage, coverage * coverage, field.z);
    vec4 gray = vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a) * color.a;
    result = ink == 3 ? letters : ink == 2 ? gray : texel * color;
#else
    result = color;
#endif
}
