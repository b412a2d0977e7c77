// What is in the trough: water, into which a swirl of the material's colour spreads as `TimeCement` runs from 0 to 3.
// At 3 nothing depends on the other values any more.
uniform float Boiling;
uniform float Time;
uniform float TimeCement;
in vec2 vSpot;

// Rings that swell and burst, one to a cell.
float Bubbles(vec2 spot) {
  vec2 cell = floor(spot);
  float chance = Noise(cell * 7.0);
  float age = fract(Time * (1.1 + chance) + chance * 9.0);
  float range = length(spot - cell - 0.35 - 0.3 * vec2(chance, fract(chance * 13.0)));
  return (1.0 - smoothstep(0.02, 0.07, abs(range - 0.28 * age))) * (1.0 - age * age);
}

vec4 Shade(Surface surface) {
  const vec3 kWater = vec3(0.36, 0.74, 0.9);
  float mixed = clamp(TimeCement / 2.95, 0.0, 1.0);
  float wet = 1.0 - smoothstep(0.7, 1.0, mixed);

  float range = length(vSpot * vec2(0.8, 1.1));
  float twist = mixed * (16.0 - 5.0 * range);
  float lumps = Noise(mat2(cos(twist), sin(twist), -sin(twist), cos(twist)) * vSpot * 3.0 + 9.0);
  float arms = 2.0 * atan(vSpot.y, vSpot.x + 1e-4) + range * 17.0 + mixed * 30.0 + lumps * 2.5;
  float cement = smoothstep(-0.06, 0.06, mixed * 1.9 - range + 0.22 * sin(arms) - 0.3);

  float ripple = Noise(vSpot * 3.5 + Time * vec2(0.7, 0.4)) + Noise(vSpot * 5.5 - Time * vec2(0.5, 0.8)) - 1.0;
  float crest = 1.0 - smoothstep(0.0, 0.1, abs(ripple - 0.3));
  vec3 water = mix(kWater * (1.0 + 0.07 * ripple), vec3(1.0), crest * (0.2 + 0.25 * Boiling));
  water = mix(water, surface.color.rgb, 0.6 * mixed);
  vec3 mortar = surface.color.rgb * (1.12 + 0.05 * sin(arms) + 0.05 * (Noise(vSpot * 30.0) - 0.5));

  vec2 toEdge = vec2(1.0, 0.6) - abs(vSpot);
  float shore = 1.0 - smoothstep(0.0, 0.1, min(toEdge.x, toEdge.y));
  surface.color.rgb = mix(mix(water, vec3(1.0), 0.3 * shore), mortar * (1.0 - 0.12 * shore), cement);
  surface.color.rgb += 0.3 * Boiling * wet * Bubbles(vSpot * 4.0);
  surface.normal = normalize(vec3(vSpot * (0.3 * cos(arms) * cement / (range + 0.1)), 1.0).xzy);
  return LitByNormal(surface);
}
