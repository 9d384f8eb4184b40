// The standard materials.

#include "surface.glsl"

#ifdef TEXTURED
uniform sampler2D picture;
#endif

#ifdef GLOSSY
// A sky with a crisp horizon: that edge sliding over the bodywork is what reads as polish.
vec3 Mirrored(vec3 ray) {
    float rise = 1.0 - clamp(ray.y * 1.6, 0.0, 1.0);
    vec3 sky = mix(vZenith, vHorizon, rise * rise);
    return mix(vGround, sky, clamp(ray.y * 14.0 + 0.5, 0.0, 1.0));
}

vec3 Gloss(vec3 paint) {
    vec3 normal = normalize(vNormal);
    vec3 sight = normalize(vWorld - vEye);
    vec3 ray = reflect(sight, normal);
    float grazing = 1.0 - abs(dot(sight, normal));
    float fresnel = grazing * grazing * grazing;
    float highlight = max(dot(ray, vToLight), 0.0);
    for (int i = 0; i < 5; ++i) highlight *= highlight;

    vec3 lit = paint * vLight;
    vec3 coat = Mirrored(ray) * (0.16 + 0.34 * fresnel) + vRim * (0.3 * fresnel) + vec3(0.5 * highlight);
    lit += min(coat * vStyle.y, 1.0) * (1.0 - min(lit, 1.0));
    return mix(lit, paint, vStyle.x);
}
#endif

// Every Material::Shape is worked out and one is kept, so that a road full of notes, each a disc in a glow
// over a shadow, is one draw call and not sixty.
float Cover() {
#if defined(BLENDED) && !defined(GLOSSY)
    vec2 fromCenter = vUv * 2.0 - 1.0, squared = fromCenter * fromCenter;
    float radius = sqrt(squared.x + squared.y);
    float sharpness = 1.0 / (fwidth(radius) + 1e-4);
    float dotFade = max(1.0 - squared.x - squared.y, 0.0), lineFade = max(1.0 - squared.x, 0.0);
    vec2 arms = sqrt(abs(fromCenter));

    float shape = vStyle.y * 255.0;
    float cover = shape < 0.5   ? 1.0
                  : shape < 1.5 ? dotFade * dotFade * dotFade
                  : shape < 2.5 ? (1.0 - radius) * sharpness
                  : shape < 3.5 ? (0.035 - abs(radius - 0.92)) * sharpness + 0.5
                  : shape < 4.5 ? (1.0 - arms.x - arms.y) * 2.5
                                : lineFade * lineFade;
    return clamp(cover, 0.0, 1.0);
#else
    return 1.0;
#endif
}

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    vec4 texel = texture(picture, vUv);
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef GLOSSY
    color.rgb = Gloss(color.rgb);
#endif
    pixel = Finish(color.rgb, color.a * Cover());
}
