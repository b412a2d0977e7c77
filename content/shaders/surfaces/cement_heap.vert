uniform float _BoilingCement;
uniform float Time;
uniform float TimeCement;

// The heap trembles and sinks as it is stirred in, and never spreads through the trough's walls.
void Displace(inout vec3 position, inout vec3 normal) {
  const vec2 kRoom = vec2(0.97, 0.57);
  vec3 foot = vec4(0.0, 0.0, 0.0, 1.0) * aToWorld;
  vec3 offset = position - foot;
  offset.y *= 1.0 + 0.14 * _BoilingCement * sin(Time * 14.0 + aPosition.x * 23.0 + aPosition.z * 17.0);
  offset.y *= 1.0 - smoothstep(0.0, 1.7, TimeCement);
  offset.xz = clamp(offset.xz, -kRoom, kRoom);
  position = foot + offset;
}
