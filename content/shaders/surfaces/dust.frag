// A film of dust that is there where the red of the mask is 1 and gone where it is 0. Draw it transparent.
uniform sampler2D _CRT;

vec4 Shade(Surface surface) {
  float smudge = 0.6 * Noise(surface.uv * 6.0) + 0.4 * Noise(surface.uv * 23.0);
  surface.color.rgb *= 0.88 + 0.2 * smudge;
  surface.color.a *= texture(_CRT, surface.uv).r * (0.8 + 0.25 * smudge);
  return Lit(surface);
}
