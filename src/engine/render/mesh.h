#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Vertex {
  Vec3 position = kZero;
  Vec3 normal = kUp;  ///< Of length 1.
  Color color;        ///< Multiplies the material's colour.
  Vec2 uv{0, 0};      ///< (0, 0) is a texture's bottom left corner.
};

/// Another pose of a mesh, as one offset for each of its vertices.
struct BlendShape {
  std::vector<Vec3> positionOffsets;
  std::vector<Vec3> normalOffsets;  ///< May be empty: the normals then stay as they are.
};

/// Triangles, three indices to each. A triangle (a, b, c) faces along `glm::cross(b - a, c - a)`, which is clockwise
/// to someone who looks at its front. Backs are not drawn.
struct Mesh {
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<BlendShape> blendShapes;
  Bounds bounds;  ///< Holds every vertex in every blend shape. Set by `ShareMesh`.

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

/// A finished mesh. Objects that show the same one with the same material are drawn in one call.
using MeshPtr = std::shared_ptr<const Mesh>;

/// Finishes a mesh and measures its bounds. Throws if an index or a blend shape does not fit the vertices.
MeshPtr ShareMesh(Mesh mesh);

}  // namespace engine
