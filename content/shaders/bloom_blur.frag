// One step down or up the bloom pyramid.

in vec2 uv;
uniform sampler2D picture;
uniform vec2 texel;  // of the source
uniform float share;
out vec4 pixel;

vec3 Around(vec2 a, vec2 b) {
    return 0.25 * (texture(picture, uv - a).rgb + texture(picture, uv + a).rgb + texture(picture, uv - b).rgb +
                   texture(picture, uv + b).rgb);
}

void main() {
    vec2 reach = texel * 1.1;
    vec3 color = Around(reach, vec2(reach.x, -reach.y));
#ifdef WIDE
    color = mix(color, Around(vec2(reach.x * 2.0, 0.0), vec2(0.0, reach.y * 2.0)), 0.35);
#endif
    pixel = vec4(color, 1.0) * share;
}
