// One colour for the whole shape; only the light on its faces and a bright rim tell its form.
vec4 Shade(Surface surface) {
  float rim = 1.0 - abs(dot(surface.normal, surface.toEye));
  rim *= rim * rim;
  float facing = dot(surface.normal, uToSun);
  vec3 body = uColor.rgb * (0.88 + 0.16 * facing);
  float glow = 0.45 * rim + 0.2 * max(facing, 0.0) * facing + 0.04 * sin(uTime * 2.5) + 0.04;
  return vec4(mix(body, vec3(1.0), glow), min(surface.color.a * (1.0 + 0.5 * rim), 1.0));
}
