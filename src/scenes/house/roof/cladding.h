#pragma once

#include <vector>

#include "engine/render/mesh_builder.h"
#include "scenes/house/roof/roof_layout.h"

namespace platform {
class ContentNode;
}

namespace scenes {

/// Like units that cover a slope in rows: boards, sheets, tiles.
struct Cladding {
  /// Models one unit, from the origin to `size` along x and z.
  using Unit = void (*)(engine::MeshBuilder& model, engine::Vec2 size, engine::Color color);

  Unit unit = nullptr;
  engine::Vec2 size{1, 1};  ///< Stretched a little, so that whole units fill the slope.
  bool staggered = false;
  engine::Color color;
  bool takesPaint = false;
  float variety = 0.05F;
  float level = 0;  ///< The layer that it lies on.
};

/// What keeps the rain out. It is nearly white, to be tinted or painted.
struct Covering {
  Cladding near;
  Cladding far;  ///< For the map.
};

/// "metal", "tiles" or "shingles".
Covering ReadCovering(const platform::ContentNode& name);
/// Sawn boards whose top is at `top`.
Cladding Boards(float top);

/// The cladding of a slope, gathered into patches of about `patchSize`, from the eave up.
std::vector<engine::MeshBuilder> Clad(const Slope& slope, const Cladding& cladding, engine::Vec2 patchSize);

/// How many things of about `size` fill `length`; at least one.
int CountAlong(float length, float size);

}  // namespace scenes
