/*
 * Declares the plays for lawn, tree and fence; each takes its stage as const and acts through the
 * turn's hand.
 */
#pragma once

#include "game/building/yard/fence_manager.h"
#include "game/building/yard/tile_grass.h"
#include "game/building/yard/tile_tree.h"
#include "playtest/bot.h"

namespace playtest {

void PlayLawn(Turn& turn, const game::TileGrass& lawn);
void PlayTree(Turn& turn, const game::TileTree& planting);
void PlayFence(Turn& turn, const game::FenceManager& fence);

}  // namespace playtest
