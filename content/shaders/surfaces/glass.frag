vec4 Shade(Surface surface) {
  float grazing = 1.0 - abs(dot(surface.normal, surface.toEye));
  vec3 mirrored = reflect(-surface.toEye, surface.normal);
  float slant = fract((surface.position.x + surface.position.y + surface.position.z) * 0.7 + mirrored.x * 0.4);
  float streaks = 2.0 - smoothstep(0.08, 0.09, abs(slant - 0.3)) - smoothstep(0.02, 0.03, abs(slant - 0.5));
  vec3 color = mix(Lit(surface).rgb, SkyColor(abs(mirrored)), 0.25 + 0.5 * grazing * grazing);
  return mix(vec4(color, surface.color.a), vec4(1.0), 0.3 * streaks);
}
