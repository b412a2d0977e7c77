void main() {
  vec3 position = WorldPosition();
  vec3 normal = WorldNormal();
  Displace(position, normal);
  gl_Position = vec4((uWorldToShadow * vec4(position, 1.0)).xyz * 2.0 - 1.0, 1.0);
}
