uniform float High;
uniform float TimeCement;
out vec2 vSpot;

// The water rises to `High`, and the mix swells to a level that is the same in every trough.
void Displace(inout vec3 position, inout vec3 normal) {
  const float kMixedLevel = 0.45;
  vSpot = aPosition.xz;
  position.y += mix(High, kMixedLevel, smoothstep(0.0, 2.9, TimeCement));
}
