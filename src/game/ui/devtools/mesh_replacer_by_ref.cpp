/*
 * Goes through the mesh renderers below a root object and exchanges the meshes that match, logging
 * both outcomes.
 */
#include "game/ui/devtools/mesh_replacer_by_ref.h"

#include <string>

#include "platform/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace game {

using namespace engine;

void MeshReplacerByRef::Replace() {
  if (!_hostMeshFilters) _hostMeshFilters = GetObject();
  _filtres = _hostMeshFilters->FindAllInChildren<MeshRenderer>(Search::kIncludeInactive);
  for (const Ref<MeshRenderer>& holder : _filtres) {
    const std::string& name = holder->GetObject().Name();
    // This compares pointers, not contents, so a separate copy with equal geometry is left as it
    // is.
    if (holder->SharedMesh() == _refmesh) {
      holder->SetMesh(_newMesh);
      platform::LogError("replace:   " + name + "    " + (_newMesh ? _newMesh->name : ""));
    } else {
      platform::LogError("NOT REPLACE:   " + name);
    }
  }
}

}  // namespace game
