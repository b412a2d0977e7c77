/*
 * Bakes many child meshes into one mesh, so that they are drawn by a single object with one
 * material.
 */
#include "game/core/util/mesh_combine.h"

#include <utility>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace game {

using namespace engine;

Object& MeshCombine::Combine(Object& rootMesh, MaterialPtr newMaterial) {
  MeshBuilder merged;
  for (const auto& renderer : rootMesh.FindAllInChildren<MeshRenderer>(Search::kIncludeInactive)) {
    Object& part = renderer->GetObject();
    // Vertices are moved into world space here, so the new top-level object shows them in place
    // without a transform of its own.
    if (renderer->SharedMesh()) merged.Add(renderer->SharedMesh()).Transform(part.WorldMatrix());
    part.SetActive(false);
  }
  Object& combined = Object::Create(rootMesh.Name());
  ShowMesh(combined, merged.Build(), std::move(newMaterial));
  return combined;
}

}  // namespace game
