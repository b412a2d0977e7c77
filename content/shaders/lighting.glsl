uniform highp sampler2DShadow uShadowMap;
uniform vec4 uColor;

struct Surface {
  vec3 position;
  vec3 normal;
  vec3 toEye;
  vec3 shadowPoint;  // In the shadow map.
  vec2 uv;
  vec4 color;
  vec4 face;           // SkyOnFace and SunOnFace, as the vertices had them.
  float contactShare;  // ContactShare, as the vertices had it.
};

// Smooth and random-looking, from 0 to 1, with about one bump to a unit.
float Noise(vec2 point) {
  vec2 cell = floor(point);
  vec2 share = smoothstep(0.0, 1.0, point - cell);
  vec4 corners = fract((dot(cell, vec2(1.0, 57.0)) + vec4(0.0, 1.0, 57.0, 58.0)) * 0.1031);
  corners *= corners + 33.33;
  corners = fract(corners * corners * 2.0);
  vec2 rows = mix(corners.xz, corners.yw, share.x);
  return mix(rows.x, rows.y, share.y);
}

vec3 SkyColor(vec3 direction) {
  float low = 1.0 - clamp(direction.y * 1.6, 0.0, 1.0);
  return mix(uZenith, uHorizon, low * low);
}

// 1 in the sun, 0 in a cast shadow.
float Sunlight(Surface surface) {
  vec3 point = surface.shadowPoint;
  vec2 reach = vec2(1.15, 0.45) * uShadowTexel;
  float light = texture(uShadowMap, point + vec3(reach.x, reach.y, 0.0)) +
                texture(uShadowMap, point + vec3(-reach.y, reach.x, 0.0)) +
                texture(uShadowMap, point + vec3(-reach.x, -reach.y, 0.0)) +
                texture(uShadowMap, point + vec3(reach.y, -reach.x, 0.0));
  // Shadows fade out towards the map's edge, so that it never shows.
  vec2 fromMiddle = abs(point.xy - 0.5);
  return mix(light * 0.25, 1.0, clamp(max(fromMiddle.x, fromMiddle.y) * 20.0 - 9.0, 0.0, 1.0));
}

// Lit with `face` and `contactShare` in place of what the vertices laid out.
vec4 LitBy(Surface surface, vec4 face, float contactShare) {
  const float kContactHeight = 0.45;
  const float kContactDarkness = 0.3;

  vec3 light = uSunLight * (face.a * Sunlight(surface)) + face.rgb;
  float low = 1.0 - clamp((surface.position.y - uGroundLevel) / kContactHeight, 0.0, 1.0);
  light *= 1.0 - kContactDarkness * low * low * contactShare;

  // With a gamma of 2, this is the colour made linear, lit and encoded again.
  return vec4(surface.color.rgb * sqrt(light), surface.color.a);
}

// The colour of the point, lit as its face is turned.
vec4 Lit(Surface surface) {
  return LitBy(surface, surface.face, surface.contactShare);
}

// For a surface whose `normal` its shader has changed: lit as that normal is turned.
vec4 LitByNormal(Surface surface) {
  return LitBy(surface, vec4(SkyOnFace(surface.normal), SunOnFace(surface.normal)), ContactShare(surface.normal));
}
