/*
 * Declares the play for a tile area, which it only reads.
 */
#pragma once

#include "game/building/tiling/tile_area.h"
#include "playtest/bot.h"

namespace playtest {

void PlayTiles(Turn& turn, const game::TileArea& area);

}  // namespace playtest
