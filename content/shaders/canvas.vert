layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec3 cornerField;

uniform vec2 screenSize;

out vec2 uv;
out vec4 color;
flat out vec3 field;

void main() {
    uv = cornerUv;
    color = cornerColor;
    field = cornerField;
    gl_Position = vec4(pixel / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
