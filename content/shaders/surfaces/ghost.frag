// One colour for the whole shape; the light on its faces, a bright rim and the lightness of its parts tell its form.
vec4 Shade(Surface surface) {
  float rim = 1.0 - abs(dot(surface.normal, surface.toEye));
  rim *= rim * rim;
  float sunny = dot(surface.normal, uToSun) * 0.5 + 0.5;
  float upward = max(surface.normal.y, 0.0);
  float lightness = dot(surface.color.rgb, vec3(1.0)) / max(dot(uColor.rgb, vec3(1.0)), 0.01);
  vec3 body = uColor.rgb * (0.68 + 0.4 * sunny) * (0.8 + 0.24 * lightness);
  float glow = 0.35 * rim + 0.36 * upward * sunny + 0.04 * sin(uTime * 2.5) + 0.1 * lightness;
  // Denser than its alpha says, or the ground behind would tint it.
  float clear = max(1.0 - surface.color.a, 0.0);
  return vec4(mix(body, vec3(1.0), glow), 1.0 - clear * sqrt(clear));
}
