uniform vec4 uColor;

out vec4 vPositionU;
out vec4 vNormalV;
out vec4 vColor;
out vec4 vShadowPoint;  // With the face's ContactShare.
out vec4 vFace;         // SkyOnFace and SunOnFace.

void main() {
  vec3 position = WorldPosition();
  vec3 normal = WorldNormal();
  Displace(position, normal);
  vPositionU = vec4(position, aUv.x);
  vNormalV = vec4(normal, aUv.y);
  vColor = aColor * aTint * uColor;
  vShadowPoint = vec4((uWorldToShadow * vec4(position + normal * uShadowOffset, 1.0)).xyz, ContactShare(normal));
  vFace = vec4(SkyOnFace(normal), SunOnFace(normal));
  gl_Position = uViewProjection * vec4(position, 1.0);
}
