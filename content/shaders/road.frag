// The road. u is the distance from its middle and v the distance along it. It fills half the screen, so
// what only some of it needs is left to road_marked.frag.

#include "palette.glsl"

const float LaneWidth = 0.325, HalfWidth = 0.92;

// Like LineCover, for a pixel's width given as its reciprocal. Far lines stay a pixel wide.
float Line(float away, float halfWidth, float sharpness) {
    return Saturate((halfWidth - abs(away)) * sharpness + 0.5);
}

// A square wave of period 1 with smooth edges.
float Bars(float at, float sharpness) { return Saturate((abs(fract(at) - 0.5) - 0.25) * sharpness + 0.5); }

void main() {
    float aside = abs(vUv.x), along = vUv.y, fromEdge = aside - HalfWidth;
    vec2 sharpness = 1.0 / vec2(fwidth(vUv.x) + 1e-5, abs(dFdy(along)) + 0.02);
    float paved = Saturate(-fromEdge * sharpness.x + 0.5);
    float dashes = Bars(along / 3.0, sharpness.y * 3.0);

    // Polished: it mirrors more of the sky the flatter it is seen.
    vec3 sight = normalize(vWorld - vEye);
    float grazing = Saturate(1.0 + sight.y * 1.9);
    float mirror = grazing * grazing * grazing * paved;
    vec3 color = ROAD * (0.5 + (0.1 + 0.6 * grazing) * paved) + HORIZON * (mirror * (0.05 + 0.3 * SunStreak(sight)));

    float lane = min(aside / LaneWidth, 2.0);
    float lines = Line(fract(lane) - 0.5, 0.012, sharpness.x * LaneWidth) * (0.22 + 0.3 * dashes);
    color += vec3(0.4, 0.4, 0.7) * lines;

    float arrows = Line(fract((along + aside * 1.6) * 0.2 - TIME) - 0.5, 0.06, 60.0) * paved;
    color += ACCENT * (0.5 * dashes * Line(fromEdge - 0.1, 0.02, sharpness.x) + 0.2 * FEVER * arrows);

    float core = Line(fromEdge, 0.02 + 0.08 * vFog, sharpness.x);
    float glow = Saturate(1.0 - abs(fromEdge) * (5.0 - 3.5 * FLASH));
    float light = 0.34 * glow * glow * glow + 0.25 * lines;

#ifdef MARKED
    // The colour's channels switch on the markings of a ramp, a chequered line and the end road's run-up.
    float chevron = (along + aside * 1.5) * 0.5 - TIME * 1.5;
    float chevrons = LineCover(fract(chevron) - 0.5, 0.09, fwidth(chevron) + 1e-5);
    vec3 paint = mix(EDGE * 0.85, vec3(0.95, 0.74, 0.2), vColor.b);
    color = mix(color, paint, (0.9 * chevrons + 0.05) * (vColor.r + vColor.b) * paved);
    float chequers = abs(Bars(vUv.x / 0.46, sharpness.x * 0.46) - Bars(along / 0.52, 0.52 / fwidth(along)));
    color = mix(color, vec3(0.05 + 0.62 * chequers), vColor.g * paved);
#endif

    // The edges shine on through the fog, to show where the road goes.
    color = Finish(color + EDGE * light, 1.0).rgb;
    pixel = vec4(mix(color, EDGE + 0.12 + 0.5 * FLASH, core * (1.0 - vFog * vFog)), 1.0);
}
