in vec3 vDirection;

out vec4 oColor;

void main() {
  oColor = vec4(SkyColor(normalize(vDirection)), 1.0);
}
