// Gusts roll over the lawn; v is the height of a blade at its tip and 0 at its root.
void Displace(inout vec3 position, inout vec3 normal) {
  float gust = sin(uTime * 1.8 + position.x * 1.3 + position.z * 0.9);
  position.xz += vec2(0.16, 0.08) * (gust * aUv.y);
}
