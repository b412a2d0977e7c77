/*
 * Steers the area's cursor to the nearest tile whose collider is still live, gathering those tiles
 * anew on each call.
 */
#include "playtest/plays/tile_play.h"

#include "engine/physics/collider.h"
#include "game/building/tiling/floor_tile.h"
#include "playtest/plays/plays.h"

namespace playtest {

void PlayTiles(Turn& turn, const game::TileArea& area) {
  std::vector<engine::Vec3> ghosts;
  for (const auto& tile : area._tiles) {
    if (tile->Collider()->IsLive()) ghosts.push_back(tile->GetObject().Position());
  }
  SteerToNearest(turn.hand, *area._cursor, ghosts);
}

}  // namespace playtest
