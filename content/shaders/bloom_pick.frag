// Shrinks the picture and keeps what is brighter than the threshold.

in vec2 uv;
flat in vec4 vSettings;  // a texel of the result, and the brightnesses between which the glow sets in
uniform sampler2D picture;
out vec4 pixel;

vec3 Bright(vec2 at) {
    vec3 color = texture(picture, at).rgb;
    float brightness = max(color.r, max(color.g, color.b));
    return color * smoothstep(vSettings.z, vSettings.w, brightness);
}

void main() {
#ifdef STEADY
    vec2 a = vSettings.xy * 0.25, b = vec2(a.x, -a.y);
    pixel = vec4((Bright(uv - a) + Bright(uv + a) + Bright(uv - b) + Bright(uv + b)) * 0.25, 1.0);
#else
    pixel = vec4(Bright(uv), 1.0);
#endif
}
