#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

/// Shows a mesh with a material at its object's pose.
class MeshRenderer : public Drawable {
 public:
  // Set by the scene.
  Color _tint;  ///< Multiplies this object's colours, alpha included; it costs no draw call.
  bool _castsShadow = true;

  /// Null shows nothing.
  const MeshPtr& SharedMesh() const { return _mesh; }
  void SetMesh(MeshPtr mesh);

  /// `DefaultMaterial()` until another is set.
  const MaterialPtr& SharedMaterial() const;
  /// Null goes back to the default.
  void SetMaterial(MaterialPtr material);
  /// The material, to be changed for this object alone: it is first replaced by a copy if anyone else holds it.
  Material& OwnMaterial();

  /// Shader values of this object alone. Any but `kRandomShade` give it a draw call of its own.
  ShaderValues& Values() { return _values; }

  /// From 0 (the mesh as it is) to 100 (the blend shape). Weights outlast a change of mesh.
  float BlendShapeWeight(int shape) const;
  void SetBlendShapeWeight(int shape, float weight);

  Bounds WorldBounds() const;

  void AddTo(DrawList& list) const override;

 private:
  const MeshPtr& PosedMesh() const;

  MeshPtr _mesh;
  MaterialPtr _material;
  ShaderValues _values;
  std::vector<float> _blendWeights;
  mutable MeshPtr _posedMesh;  ///< The mesh with its weights applied, made when it is next drawn.
};

/// Adds a renderer of `mesh` to the object; without a material it takes the default one.
Ref<MeshRenderer> ShowMesh(Object& object, MeshPtr mesh, MaterialPtr material = nullptr);

}  // namespace engine
