vec4 Shade(Surface surface) {
  // Far water gets calm, or its ripples would flicker.
  float near = clamp(1.3 - distance(uEye, surface.position) / 60.0, 0.0, 1.0);
  vec2 point = surface.position.xz * 1.7;
  float ripple = Noise(point + uTime * vec2(0.35, 0.2)) + Noise(point * 1.6 - uTime * vec2(0.25, 0.4)) - 1.0;
  float crest = (1.0 - smoothstep(0.0, 0.09, abs(ripple - 0.3))) * near;
  float grazing = 1.0 - abs(dot(surface.normal, surface.toEye));
  vec3 color = mix(Lit(surface).rgb * (1.0 + 0.06 * ripple * near), uHorizon, 0.5 * grazing * grazing * grazing);
  return mix(vec4(color, surface.color.a), vec4(1.0), 0.28 * crest);
}
