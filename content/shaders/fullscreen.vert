// One triangle that covers the viewport. It needs no vertex buffer.

uniform vec4 placing;   // the scale and the offset that turn uv into `at`
uniform vec4 settings;  // whatever the pass needs; see surface_inputs.glsl for why it comes this way

out vec2 uv, at;
flat out vec4 vSettings;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    at = uv * placing.xy + placing.zw;
    vSettings = settings;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
