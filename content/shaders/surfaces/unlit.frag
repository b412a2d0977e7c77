vec4 Shade(Surface surface) {
  return surface.color;
}
