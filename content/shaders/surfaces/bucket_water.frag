// Lines a vessel. What lies below `_High` is shaded as a level surface, so the vessel looks filled at any tilt.
uniform float _High;

vec4 Shade(Surface surface) {
  float depth = _High - surface.position.y;
  if (depth < 0.0) discard;
  surface.position += surface.toEye * (depth / max(surface.toEye.y, 0.1));
  surface.normal = vec3(0.0, 1.0, 0.0);
  float glint = Noise(surface.position.xz * 7.0 + uTime);
  surface.color.rgb = mix(vec3(0.9, 0.97, 1.0), surface.color.rgb * (0.97 + 0.1 * glint), smoothstep(0.0, 0.05, depth));
  return LitByNormal(surface);
}
