// One directional light over an ambient light that is brighter from above.

uniform vec3 toLight;
uniform vec4 light, ambientAbove, ambientBelow;

vec3 LightOn(vec3 normal) {
    vec3 ambient = mix(ambientBelow.rgb, ambientAbove.rgb, normal.y * 0.5 + 0.5);
    return ambient + light.rgb * max(dot(normal, toLight), 0.0);
}
