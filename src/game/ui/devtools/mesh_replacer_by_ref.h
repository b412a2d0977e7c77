#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Swaps one mesh for another wherever it is used below an object, shown or not.
class MeshReplacerByRef : public engine::Component {
 public:
  // Set by the scene.
  engine::MeshPtr _refmesh;
  engine::MeshPtr _newMesh;
  engine::Ref<engine::Object> _hostMeshFilters;  ///< Its own object when unset.

  /// Tells the error log what became of every mesh.
  void Replace();

 private:
  std::vector<engine::Ref<engine::MeshRenderer>> _filtres;
};

}  // namespace game
