// Thins out towards its silhouette, so that a ball looks like a puff of dust.
vec4 Shade(Surface surface) {
  float facing = max(dot(surface.normal, surface.toEye), 0.0);
  return vec4(surface.color.rgb * (1.04 + 0.07 * dot(surface.normal, uToSun)),
              surface.color.a * smoothstep(0.25, 0.95, facing));
}
