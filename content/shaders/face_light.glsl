// The light that reaches a face by the way it is turned, before cast shadows and contact. It changes smoothly over a
// mesh, so the vertices work it out and the pixels between them share it.

// The sun's strength on a face. The shoulder keeps every face that the sun really reaches close to its own colour.
float SunOnFace(vec3 normal) {
  float facing = max(dot(normal, uToSun), 0.0);
  return facing * (1.5 - 0.5 * facing);
}

// The sky's and the ground's light. Faces turned from the sun get a little less sky, so that shapes read in the shade
// too.
vec3 SkyOnFace(vec3 normal) {
  float away = 1.0 + 0.16 * dot(normal.xz, uToSun.xz);
  return mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) * away;
}

// How much a face darkens where it meets the ground: a level one not at all.
float ContactShare(vec3 normal) {
  return min(1.0 - normal.y, 1.0);
}
