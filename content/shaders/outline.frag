out vec4 oColor;

void main() {
  const vec3 kAccent = vec3(1.0, 0.714, 0.216);
  oColor = vec4(kAccent, 1.0);
}
