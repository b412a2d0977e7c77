#pragma once

#include <string_view>

#include "engine/render/mesh.h"

namespace scenes {

class LookCatalog;

/// A family of tile looks. Its event is also its selection id and the save id of the chosen look.
struct TileFamily {
  std::string_view name;
  std::string_view event;
};

inline constexpr TileFamily kSidewalkTiles{"sidewalk", "SELECTED_SIDEWALK"};
inline constexpr TileFamily kFloorTiles{"floor", "SELECTED_FLOOR"};

/// Every tile is a unit square that stands on its origin, this high.
inline constexpr float kTileHeight = 0.08F;

void AddTileLooks(LookCatalog& catalog);
/// What shows of a tile from far above: the top of its bed, whole, and the tops of its stones.
engine::MeshPtr TileTopsModel(const engine::Mesh& tile);
/// A white tile with a chamfered top, to be tinted and stretched.
engine::MeshPtr PlainTileModel();

}  // namespace scenes
