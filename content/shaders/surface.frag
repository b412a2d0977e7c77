in vec4 vPositionU;
in vec4 vNormalV;
in vec4 vColor;
in vec4 vShadowPoint;  // With the face's ContactShare.
in vec4 vFace;

out vec4 oColor;

#ifdef HAS_MAIN_TEXTURE
uniform sampler2D _MainTex;
#endif

void main() {
  vec3 toEye = uEye - vPositionU.xyz;
  float range = length(toEye);
  Surface surface = Surface(vPositionU.xyz, normalize(vNormalV.xyz), toEye / range, vShadowPoint.xyz,
                            vec2(vPositionU.w, vNormalV.w), vColor, vFace, vShadowPoint.w);
#ifdef HAS_MAIN_TEXTURE
  surface.color *= texture(_MainTex, surface.uv);
#endif
  vec4 color = Shade(surface);
  float haze = clamp((range - uHazeStart) / (uHazeEnd - uHazeStart), 0.0, 1.0);
  oColor = vec4(mix(color.rgb, uHorizon, haze * haze * (3.0 - 2.0 * haze)), color.a);
}
