// A camera's last pass: smooths edges, adds the bloom and the wash, and scales to the destination.
// A software renderer pays dearly for multisampling, and for every texture read whether or not its branch
// is taken, so edges are smoothed with three reads and no branch.

in vec2 uv;
uniform sampler2D picture, bloom;
uniform vec2 texel;  // of the picture
uniform vec2 flip;   // scale and offset of v
uniform float bloomIntensity;
uniform vec4 wash;
out vec4 pixel;

// Blurs along the edge that runs through this pixel, if there is one.
vec4 Smoothed(vec2 at) {
    // Each pixel of a 2 x 2 block reads at its outer corner, so the derivatives span 4 x 4 pixels.
    vec2 toPicture = texel * vec2(1.0, flip.x);
    vec2 outward = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    float luma = dot(texture(picture, at + outward * toPicture), vec4(0.3, 0.45, 0.25, 0.2));
    vec2 along = vec2(-dFdy(luma), dFdx(luma));
    along *= toPicture * (0.95 / max(max(abs(along.x), abs(along.y)), 0.06));
    return 0.5 * (texture(picture, at + along) + texture(picture, at - along));
}

void main() {
    vec2 at = vec2(uv.x, uv.y * flip.x + flip.y);
#ifdef SMOOTH
    vec4 color = Smoothed(at);
#else
    vec4 color = texture(picture, at);
#endif

#ifdef BLOOM
    vec3 added = texture(bloom, at).rgb * bloomIntensity;
    vec2 fromCenter = uv * 2.0 - 1.0;
    added += wash.rgb * dot(fromCenter * fromCenter, vec2(0.75, 0.25));
    color.rgb += min(added, 1.0) * (1.0 - color.rgb);
#endif
    pixel = color;
}
