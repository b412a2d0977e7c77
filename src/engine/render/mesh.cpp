/*
 * Checks a mesh, measures it and makes it shared and constant, so that later code can rely on its
 * indices and bounds.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

bool IsWellFormed(const Mesh& mesh) {
  const std::size_t count = mesh.vertices.size();
  const auto isVertex = [count](std::uint32_t index) { return index < count; };
  const auto fits = [count](const BlendShape& shape) {
    return shape.positionOffsets.size() == count &&
           (shape.normalOffsets.empty() || shape.normalOffsets.size() == count);
  };
  return mesh.indices.size() % 3 == 0 && std::ranges::all_of(mesh.indices, isVertex) &&
         std::ranges::all_of(mesh.blendShapes, fits);
}

Bounds Measure(const Mesh& mesh) {
  if (mesh.vertices.empty()) return {};
  Bounds bounds{mesh.vertices.front().position, mesh.vertices.front().position};
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vec3 position = mesh.vertices[i].position;
    bounds = bounds.Including(position);
    for (const BlendShape& shape : mesh.blendShapes) {
      // The full offset is enough: a box that holds both ends holds every pose between them.
      bounds = bounds.Including(position + shape.positionOffsets[i]);
    }
  }
  return bounds;
}

}  // namespace

MeshPtr ShareMesh(Mesh mesh) {
  // Checked before measuring, which reads an offset for each vertex without a test. With 4
  // vertices an index of 4 already throws; a mesh with nothing in it passes.
  if (!IsWellFormed(mesh)) {
    throw std::invalid_argument("The indices or blend shapes of mesh '" + mesh.name + "' do not fit its vertices");
  }
  mesh.bounds = Measure(mesh);
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace engine
