// One step down or up the bloom pyramid.

in vec2 uv;
flat in vec4 vSettings;  // a texel of the source, and the share of the target to cover
uniform sampler2D picture;
out vec4 pixel;

vec3 Around(vec2 a, vec2 b) {
    return 0.25 * (texture(picture, uv - a).rgb + texture(picture, uv + a).rgb + texture(picture, uv - b).rgb +
                   texture(picture, uv + b).rgb);
}

void main() {
    vec2 texel = vSettings.xy;
    vec3 near = Around(texel, vec2(texel.x, -texel.y));
    vec3 far = Around(vec2(texel.x * 3.0, 0.0), vec2(0.0, texel.y * 3.0));
    vec3 color = mix(near, far, 0.42);
    pixel = vec4(color, 1.0) * vSettings.z;
}
