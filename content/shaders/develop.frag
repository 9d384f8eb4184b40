// A camera's last pass: softens edges, adds the bloom and the wash, and scales to the destination.

in vec2 uv;
uniform sampler2D picture, bloom;
uniform vec4 placing;  // the scale and the offset that turn uv into the picture's
uniform float bloomIntensity;
uniform vec4 wash;
out vec4 pixel;

void main() {
    vec2 at = uv * placing.xy + placing.zw;
    pixel = texture(picture, at);

#ifdef BLOOM
    vec3 added = texture(bloom, at).rgb * bloomIntensity;
    vec2 fromCenter = uv * 2.0 - 1.0;
    added += wash.rgb * dot(fromCenter * fromCenter, vec2(0.75, 0.25));
    pixel.rgb += min(added, 1.0) * (1.0 - pixel.rgb);
#endif
}
