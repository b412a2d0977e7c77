vec4 Shade(Surface surface) {
  return Lit(surface);
}
