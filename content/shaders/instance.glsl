layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat3x4 aToWorld;  // The rows of the object's matrix.
layout(location = 7) in vec4 aTint;

// A ghost is drawn twice and must land on the very same depths.
invariant gl_Position;

vec3 WorldPosition() {
  return vec4(aPosition, 1.0) * aToWorld;
}

// The cofactors keep a normal upright on its face under any scale; a mirroring turns them inside out.
vec3 WorldNormal() {
  vec3 x = aToWorld[0].xyz, y = aToWorld[1].xyz, z = aToWorld[2].xyz;
  vec3 first = cross(y, z);
  return normalize(aNormal * mat3(first, cross(z, x), cross(x, y))) * (dot(x, first) < 0.0 ? -1.0 : 1.0);
}
