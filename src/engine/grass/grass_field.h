#pragma once

#include <cstddef>

#include "engine/render/drawable.h"

namespace engine {

struct GrassMarker;

/// Shows the standing tufts of the `MowingManager` on its object as swaying blades, in one draw call.
class GrassField : public Drawable {
 public:
  // Set by the scene.
  float _height = 0.34F;
  Color _rootColor = Color::Hex(0x4E9A5B);
  Color _tipColor = Color::Hex(0xA9D96C);

  GrassField();

  void AddTo(DrawList& list) const override;

 private:
  void AddTuft(Mesh& mesh, const GrassMarker& marker, float spacing) const;

  MaterialPtr _material;
  mutable MeshPtr _mesh;  ///< Made again, when it is next drawn, after tufts have fallen.
  mutable std::size_t _tuftsInMesh = 0;
};

}  // namespace engine
