// Something that is being poured: streaks run down it.
vec4 Shade(Surface surface) {
  float streak = Noise(vec2(surface.normal.x * 3.0 + surface.normal.z * 2.0, surface.position.y * 4.0 + uTime * 11.0));
  surface.color.rgb = mix(surface.color.rgb, vec3(1.0), 0.45 * smoothstep(0.5, 0.8, streak));
  surface.normal = normalize(surface.normal + vec3(0.0, 0.8, 0.0));
  return LitByNormal(surface);
}
