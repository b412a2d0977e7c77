// Rounded boxes and pictures in one program, so that a whole panel is one draw. Colours are multiplied by alpha.
in vec2 vCoordinates;
in vec4 vColor;
flat in vec4 vShape;    // Half width, half height, corner radius, border width; zeros for a picture.
flat in vec2 vEffects;  // Width of the soft edge, greyness.
flat in vec4 vBorderColor;

uniform sampler2D uPicture;
uniform bool uStraightAlpha;

out vec4 fragment;

vec4 Box() {
  vec2 fromCorner = abs(vCoordinates) - vShape.xy + vShape.z;
  float outside = length(max(fromCorner, 0.0)) + min(max(fromCorner.x, fromCorner.y), 0.0) - vShape.z;
  float border = vShape.w > 0.0 ? clamp(outside + vShape.w + 0.5, 0.0, 1.0) : 0.0;
  return mix(vColor, vBorderColor, border) * smoothstep(0.0, 1.0, 0.5 - outside / vEffects.x);
}

vec4 Picture() {
  vec4 texel = texture(uPicture, vCoordinates);
  return vColor * (uStraightAlpha ? vec4(texel.rgb * texel.a, texel.a) : texel);
}

void main() {
  vec4 color = vShape.x > 0.0 ? Box() : Picture();
  float pale = mix(dot(color.rgb, vec3(0.3, 0.59, 0.11)), 0.86 * color.a, 0.4);
  fragment = vec4(mix(color.rgb, vec3(pale), vEffects.y), color.a);
}
