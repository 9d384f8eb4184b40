// A camera's last pass: smooths edges, adds the bloom and the wash, and scales to the destination.
// Multisampling would cost a software renderer more than the whole rest of the frame.

in vec2 uv;
uniform sampler2D picture, bloom;
uniform vec2 size;  // of the picture, in pixels
uniform vec2 flip;  // scale and offset of v
uniform float bloomIntensity;
uniform vec4 wash;
out vec4 pixel;

float Luma(vec4 color) { return dot(color, vec4(0.3, 0.45, 0.25, 0.2)); }

vec4 Fetch(vec2 at) {
#ifdef SCALED
    return texture(picture, at / size);
#else
    return texelFetch(picture, ivec2(clamp(at, vec2(0.5), size - 0.5)), 0);
#endif
}

// Blurs along the edge that runs through this pixel.
vec4 AlongEdge(vec2 at) {
    vec2 texel = 1.0 / size, a = texel * 0.5, b = vec2(a.x, -a.y);
    float rising = Luma(textureLod(picture, at + a, 0.0)) - Luma(textureLod(picture, at - a, 0.0));
    float falling = Luma(textureLod(picture, at + b, 0.0)) - Luma(textureLod(picture, at - b, 0.0));
    vec2 along = vec2(falling - rising, rising + falling);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02), -2.4, 2.4) * a;
    return 0.5 * (textureLod(picture, at + along, 0.0) + textureLod(picture, at - along, 0.0));
}

void main() {
    vec2 at = vec2(uv.x, uv.y * flip.x + flip.y);
    vec4 color = Fetch(at * size);

#ifdef SMOOTH
    // Derivatives see edges inside this 2 x 2 block of pixels, and one more read sees those round it.
    vec2 outward = (fract(gl_FragCoord.xy * 0.5) * 4.0 - 2.0) * vec2(1.0, flip.x);
    float luma = Luma(color);
    float contrast = max(fwidth(luma), abs(Luma(Fetch(at * size + outward)) - luma));
    if (contrast > 0.09) color = mix(color, AlongEdge(at), 0.8);
#endif

#ifdef BLOOM
    vec3 added = texture(bloom, at).rgb * bloomIntensity;
    vec2 fromCenter = uv * 2.0 - 1.0;
    added += wash.rgb * (wash.a * dot(fromCenter * fromCenter, vec2(0.75, 0.25)));
    color.rgb += min(added, 1.0) * (1.0 - color.rgb);
#endif
    pixel = color;
}
