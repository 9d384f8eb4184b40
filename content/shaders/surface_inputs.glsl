// What surface.vert hands to the fragment shader. PASSED is `out` in the one and `in` in the other.

PASSED vec4 vColor;  // lit, unless the material is glossy; alpha is not premultiplied
PASSED vec2 vUv;
PASSED vec3 vWorld;
PASSED vec3 vStyle;  // glow, gloss or shape, and 1 unless the surface adds light
PASSED float vFog;

// The uniforms come this way too: a software renderer fetches a uniform afresh for every few pixels, at
// several times the price. They are no array, so that the linker can drop those that a shader leaves alone.
flat PASSED vec3 vEye, vFogColor;
#ifdef GLOSSY
PASSED vec3 vNormal;
flat PASSED vec3 vToLight, vZenith, vHorizon, vGround, vRim;
PASSED vec3 vLight;
#else
flat PASSED vec4 vParameter0, vParameter1, vParameter2, vParameter3, vParameter4, vParameter5;
flat PASSED vec4 vParameter6, vParameter7, vParameter8, vParameter9, vParameter10, vParameter11;
#endif
