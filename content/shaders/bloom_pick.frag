// Shrinks the picture and keeps what is brighter than the threshold.

in vec2 uv;
uniform sampler2D picture;
uniform vec2 texel;  // of the result
uniform float threshold, knee;
out vec4 pixel;

vec3 Bright(vec2 at) {
    vec3 color = texture(picture, at).rgb;
    float brightness = max(color.r, max(color.g, color.b));
    return color * smoothstep(threshold - knee * 0.5, threshold + knee, brightness);
}

void main() {
#ifdef STEADY
    vec2 a = texel * 0.25, b = vec2(a.x, -a.y);
    pixel = vec4((Bright(uv - a) + Bright(uv + a) + Bright(uv - b) + Bright(uv + b)) * 0.25, 1.0);
#else
    pixel = vec4(Bright(uv), 1.0);
#endif
}
