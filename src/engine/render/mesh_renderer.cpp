/*
 * Hands a mesh, its material and its tint to the draw list, with blend shapes applied on the CPU.
 * The posed copy is made on first need and kept until the mesh or a weight changes, so whatever
 * alters either must reset `_posedMesh`.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <utility>

#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kFullWeight = 100;

// Adds the weighted offsets to a copy, so the shared mesh stays as it is. A weight of 25 gives a
// share of 0.25. Surplus weights or shapes are ignored, but a shape needs a position offset for
// each vertex.
MeshPtr Pose(const Mesh& mesh, const std::vector<float>& weights) {
  Mesh posed{.name = mesh.name, .vertices = mesh.vertices, .indices = mesh.indices};
  for (std::size_t index = 0; index < std::min(weights.size(), mesh.blendShapes.size()); ++index) {
    const BlendShape& shape = mesh.blendShapes[index];
    const float share = Clamp01(weights[index] / kFullWeight);
    for (std::size_t i = 0; i < posed.vertices.size(); ++i) {
      posed.vertices[i].position += shape.positionOffsets[i] * share;
      if (!shape.normalOffsets.empty()) posed.vertices[i].normal += shape.normalOffsets[i] * share;
    }
  }
  return ShareMesh(std::move(posed));
}

}  // namespace

void MeshRenderer::SetMesh(MeshPtr mesh) {
  _mesh = std::move(mesh);
  _posedMesh.reset();
}

const MaterialPtr& MeshRenderer::SharedMaterial() const {
  return _material ? _material : DefaultMaterial();
}

void MeshRenderer::SetMaterial(MaterialPtr material) {
  _material = std::move(material);
}

Material& MeshRenderer::OwnMaterial() {
  // A count of 0 means no material is set, so the default is copied here and not changed for
  // everyone.
  if (_material.use_count() != 1) _material = std::make_shared<Material>(*SharedMaterial());
  return *_material;
}

float MeshRenderer::BlendShapeWeight(int shape) const {
  // A negative number becomes a huge index and so reads as 0.
  const auto index = static_cast<std::size_t>(shape);
  return index < _blendWeights.size() ? _blendWeights[index] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int shape, float weight) {
  // An unchanged weight returns early, which keeps the posed mesh.
  if (shape < 0 || weight == BlendShapeWeight(shape)) return;
  const auto index = static_cast<std::size_t>(shape);
  _blendWeights.resize(std::max(_blendWeights.size(), index + 1));
  _blendWeights[index] = weight;
  _posedMesh.reset();
}

Bounds MeshRenderer::WorldBounds() const {
  return (_mesh ? PosedMesh()->bounds : Bounds{}).Transformed(GetObject().WorldMatrix());
}

void MeshRenderer::AddTo(DrawList& list) const {
  if (!_mesh) return;
  // The random shade already goes into the tint, so when it is the only value set, `ownValues`
  // stays null.
  const int freeValues = _values.Find(kRandomShade) != nullptr ? 1 : 0;
  list.push_back({.mesh = PosedMesh(),
                  .material = SharedMaterial(),
                  .toWorld = GetObject().WorldMatrix(),
                  .tint = _tint.Shaded(1 + _values.GetFloat(kRandomShade)),
                  .castsShadow = _castsShadow,
                  .ownValues = _values.Count() > freeValues ? &_values : nullptr});
}

// Callers check `_mesh` for null first, as it is dereferenced here.
const MeshPtr& MeshRenderer::PosedMesh() const {
  if (_blendWeights.empty() || _mesh->blendShapes.empty()) return _mesh;
  if (!_posedMesh) _posedMesh = Pose(*_mesh, _blendWeights);
  return _posedMesh;
}

Ref<MeshRenderer> ShowMesh(Object& object, MeshPtr mesh, MaterialPtr material) {
  auto& renderer = object.Add<MeshRenderer>();
  renderer.SetMesh(std::move(mesh));
  renderer.SetMaterial(std::move(material));
  return renderer;
}

}  // namespace engine
