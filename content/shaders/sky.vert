out vec3 vDirection;

// One triangle that covers the screen, at the far plane.
void main() {
  vec2 corner = vec2(gl_VertexID / 2, gl_VertexID % 2) * 4.0 - 1.0;
  vec4 far = inverse(uViewProjection) * vec4(corner, 1.0, 1.0);
  vDirection = far.xyz / far.w - uEye;
  gl_Position = vec4(corner, 1.0, 1.0);
}
