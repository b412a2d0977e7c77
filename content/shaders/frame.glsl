// Laid out like FrameUniforms in engine/render/gl/world_painter.cpp. Lights are linear, colours sRGB.
layout(std140) uniform Frame {
  mat4 uViewProjection;
  mat4 uWorldToShadow;
  vec3 uEye;
  float uTime;
  vec3 uToSun;
  float uShadowTexel;  // In the shadow map's coordinates.
  vec3 uSunLight;
  float uShadowOffset;  // In world units.
  vec3 uSkyLight;
  float uGroundLevel;
  vec3 uGroundLight;
  float uAspect;
  vec3 uHorizon;
  float uHazeStart;
  vec3 uZenith;
  float uHazeEnd;
};
