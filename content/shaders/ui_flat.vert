layout(location = 0) in vec2 aPosition;
layout(location = 4) in vec4 aColor;

uniform vec2 uPixels;

out vec4 vColor;

void main() {
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  gl_Position = vec4(aPosition / uPixels * 2.0 - 1.0, 0.0, 1.0);
}
