uniform highp sampler2DShadow uShadowMap;
uniform vec4 uColor;

struct Surface {
  vec3 position;
  vec3 normal;
  vec3 toEye;
  vec3 shadowPoint;  // In the shadow map.
  vec2 uv;
  vec4 color;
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

vec4 Lit(Surface surface) {
  const float kContactHeight = 0.45;
  const float kContactDarkness = 0.3;

  // The shoulder keeps every face that the sun really reaches close to its own colour.
  float facing = max(dot(surface.normal, uToSun), 0.0);
  vec3 light = uSunLight * (facing * (1.5 - 0.5 * facing) * Sunlight(surface));

  // Faces turned from the sun get a little less sky, so that shapes read in the shade too.
  float away = 1.0 + 0.16 * dot(surface.normal.xz, uToSun.xz);
  light += mix(uGroundLight, uSkyLight, surface.normal.y * 0.5 + 0.5) * away;

  float low = 1.0 - clamp((surface.position.y - uGroundLevel) / kContactHeight, 0.0, 1.0);
  light *= 1.0 - kContactDarkness * low * low * min(1.0 - surface.normal.y, 1.0);

  // With a gamma of 2, this is the colour made linear, lit and encoded again.
  return vec4(surface.color.rgb * sqrt(light), surface.color.a);
}
