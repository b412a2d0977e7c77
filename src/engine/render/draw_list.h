#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// One mesh at one place, for one frame.
struct DrawItem {
  MeshPtr mesh;
  MaterialPtr material;
  Mat4 toWorld{1};
  Color tint;
  bool castsShadow = true;
  const ShaderValues* ownValues = nullptr;  ///< Set only when the object needs a draw call of its own.
};

using DrawList = std::vector<DrawItem>;

}  // namespace engine
