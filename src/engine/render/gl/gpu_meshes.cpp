/*
 * Uploads a mesh when it is first asked for and finds the copy again through a weak pointer, which
 * does not keep the mesh alive. Hulls are ordinary meshes and get a copy of their own once they
 * are bound.
 */
#include "engine/render/gl/gpu_meshes.h"

#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {
namespace {

template <class T>
void Upload(GLenum target, const GlBuffer& buffer, const std::vector<T>& values) {
  glBindBuffer(target, buffer.Id());
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
}

MeshPtr WithSharedNormals(Mesh mesh) {
  // Positions are rounded to this grid, so that 1.0 and 1.0001 both become step 2000 and count as
  // one corner.
  constexpr float kStepsPerUnit = 2000;
  const auto cornerOf = [](const Vertex& vertex) {
    const glm::ivec3 step(glm::round(vertex.position * kStepsPerUnit));
    return std::tuple(step.x, step.y, step.z);
  };
  std::map<std::tuple<int, int, int>, Vec3> sums;
  for (const Vertex& vertex : mesh.vertices) {
    sums.try_emplace(cornerOf(vertex), kZero).first->second += vertex.normal;
  }
  for (Vertex& vertex : mesh.vertices) {
    const Vec3 shared = Normalized(sums.at(cornerOf(vertex)));
    // Normals that cancel out, as on the two sides of a sheet, leave no direction to share, so
    // each vertex keeps its own.
    vertex.normal = shared == kZero ? vertex.normal : shared;
  }
  return ShareMesh(std::move(mesh));
}

}  // namespace

GpuMeshes::Copy::Copy(const Mesh& mesh) {
  // The array comes first because it records the index buffer's binding.
  glBindVertexArray(array.Id());
  Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices);
  // The locations are those of instance.glsl.
  SetVertexAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetVertexAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  SetVertexAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
  SetVertexAttribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
}

void GpuMeshes::Bind(const MeshPtr& mesh) {
  glBindVertexArray(CopyOf(mesh).array.Id());
}

const MeshPtr& GpuMeshes::Hull(const MeshPtr& mesh) {
  MeshPtr& hull = CopyOf(mesh).hull;
  if (!hull) hull = WithSharedNormals(*mesh);
  return hull;
}

void GpuMeshes::ForgetUnused() {
  // A hull held only by its mesh's entry expires when that is erased, so its own entry may last
  // until the next call.
  std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
}

GpuMeshes::Copy& GpuMeshes::CopyOf(const MeshPtr& mesh) {
  const auto [copy, isNew] = _copies.try_emplace(mesh, *mesh);
  if (isNew) ++_uploads;
  return copy->second;
}

}  // namespace engine
