uniform vec4 uColor;

out vec4 vPositionU;
out vec4 vNormalV;
out vec4 vColor;

void main() {
  vec3 position = WorldPosition();
  vec3 normal = WorldNormal();
  Displace(position, normal);
  vPositionU = vec4(position, aUv.x);
  vNormalV = vec4(normal, aUv.y);
  vColor = aColor * aTint * uColor;
  gl_Position = uViewProjection * vec4(position, 1.0);
}
