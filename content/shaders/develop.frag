// A camera's last pass: softens edges, adds the bloom and the wash, and scales to the destination.

in vec2 uv, at;
flat in vec4 vSettings;  // the wash's colour and the bloom's intensity
uniform sampler2D picture, bloom;
uniform float opacity;
out vec4 pixel;

void main() {
    pixel = texture(picture, at);

#ifdef BLOOM
    vec3 added = texture(bloom, at).rgb * vSettings.a;
    vec2 fromCenter = uv * 2.0 - 1.0;
    added += vSettings.rgb * dot(fromCenter * fromCenter, vec2(0.75, 0.25));
    pixel.rgb += min(added, 1.0) * (1.0 - pixel.rgb);
#endif
#ifdef FADING
    pixel *= opacity;
#endif
}
