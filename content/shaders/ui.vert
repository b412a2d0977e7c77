layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aCoordinates;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec2 aEffects;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aBorderColor;

uniform vec2 uPixels;

out vec2 vCoordinates;
out vec4 vColor;
flat out vec4 vShape;
flat out vec2 vEffects;
flat out vec4 vBorderColor;

void main() {
  vCoordinates = aCoordinates;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vShape = aShape;
  vEffects = aEffects;
  vBorderColor = vec4(aBorderColor.rgb * aBorderColor.a, aBorderColor.a);
  gl_Position = vec4(aPosition / uPixels * 2.0 - 1.0, 0.0, 1.0);
}
