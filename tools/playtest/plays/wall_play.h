/*
 * Declares the play for a wall stage, which it only reads.
 */
#pragma once

#include "game/building/walls/wall_stage.h"
#include "playtest/bot.h"

namespace playtest {

void PlayWall(Turn& turn, const game::WallStage& wall);

}  // namespace playtest
