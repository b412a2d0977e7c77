#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace game {

class MeshCombine {
 public:
  /// Merges every mesh below `rootMesh`, shown or not, into a new top-level object of the same name, and switches the
  /// originals off. Without a material it takes the default one.
  static engine::Object& Combine(engine::Object& rootMesh, engine::MaterialPtr newMaterial = nullptr);
};

}  // namespace game
