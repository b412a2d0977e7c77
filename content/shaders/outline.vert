uniform float _OutlineExtrusion;

// Swells the mesh on the screen, so that the line is equally wide near and far.
void main() {
  vec3 position = WorldPosition();
  vec3 normal = WorldNormal();
  Displace(position, normal);
  gl_Position = uViewProjection * vec4(position, 1.0);
  vec4 along = uViewProjection * vec4(normal, 0.0);
  vec2 outwards = (along.xy * gl_Position.w - gl_Position.xy * along.w) * vec2(uAspect, 1.0);
  outwards /= max(length(outwards), 1e-6);
  gl_Position.xy += outwards * vec2(1.0 / uAspect, 1.0) * (2.0 * _OutlineExtrusion * gl_Position.w);
}
