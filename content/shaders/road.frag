// The road. u is the distance from its middle and v the distance along it. The colour's channels switch
// on the markings of a ramp, of a chequered line and of the run-up to the end road.

#include "palette.glsl"

const float LaneWidth = 0.325, HalfWidth = 0.92, KerbWidth = 0.16;

// A square wave of period 1 with smooth edges, which greys out in the distance.
float Bars(float at, float pixelWidth) {
    float wave = abs(fract(at) * 2.0 - 1.0) - 0.5;
    return mix(Saturate(wave / (2.0 * pixelWidth) + 0.5), 0.5, Saturate(pixelWidth * 2.0));
}

void main() {
    float aside = abs(vUv.x), along = vUv.y;
    vec2 pixelSize = fwidth(vUv) + 1e-5;
    vec3 sight = normalize(vWorld - eye);
    float paved = Saturate((HalfWidth - aside) / pixelSize.x + 0.5);

    // Polished: it mirrors more of the sky the flatter it is seen.
    float grazing = Saturate(1.0 + sight.y * 2.2 / SKY_ZOOM);
    float mirror = grazing * grazing * grazing;
    vec3 color = ROAD * (0.55 + 0.65 * grazing + 0.1 * Bars(along / 6.0, pixelSize.y / 6.0));
    color += (SKY * 0.22 + mix(HORIZON, SUN, 0.25) * (0.3 * SunStreak(sight))) * mirror;

    float lane = aside / LaneWidth;
    float lines = LineCover(fract(lane) - 0.5, 0.013, pixelSize.x / LaneWidth) * step(lane, 2.0);
    float dashes = Bars(along / 3.0, pixelSize.y / 3.0);
    color += mix(vec3(0.55, 0.55, 0.9), EDGE, 0.25 + 0.75 * FEVER) * (lines * (0.2 + 0.3 * dashes));

    // Arrows: bold on a ramp and on the run-up, and a faint stream in fever.
    float bold = vColor.r + vColor.b;
    float arrow = (along + aside * 1.5) / mix(5.0, 2.0, bold) - TIME * 1.5;
    float arrows = LineCover(fract(arrow) - 0.5, 0.13, fwidth(arrow) + 1e-5) * paved;
    color += mix(EDGE, vec3(1.0, 0.83, 0.3), vColor.b) * (arrows * bold * 0.6 + 0.06 * bold);
    color += ACCENT * (arrows * 0.16 * FEVER * (1.0 - bold));

    float across = Bars(vUv.x / 0.46, pixelSize.x / 0.46), down = Bars(along / 0.52, pixelSize.y / 0.52);
    color = mix(color, vec3(0.05 + 0.62 * abs(across - down)), vColor.g);

    vec3 kerb = mix(ROAD * 0.6, ACCENT * 0.42, dashes * LineCover(aside - HalfWidth - 0.1, 0.022, pixelSize.x));
    kerb += ACCENT * 0.7 * LineCover(aside - HalfWidth - KerbWidth - 0.08, 0.012, pixelSize.x);
    color = mix(kerb, color, paved);

    float fromEdge = aside - HalfWidth;
    color += EDGE * (Bell(fromEdge / (0.06 + 0.16 * FLASH)) * (0.3 + 0.3 * FLASH));
    color = mix(color, mix(EDGE, vec3(1.0), 0.2 + 0.5 * FLASH), LineCover(fromEdge, 0.02, pixelSize.x));
    pixel = Finish(color, 1.0);
}
