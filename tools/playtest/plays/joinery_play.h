/*
 * Declares the plays for window bolts, window dust and interior items, each reading its phase and
 * acting through the turn.
 */
#pragma once

#include "game/building/interior/interior.h"
#include "game/building/openings/window_bolts_stage.h"
#include "game/building/openings/window_dust.h"
#include "playtest/bot.h"

namespace playtest {

void PlayBolts(Turn& turn, const game::WindowBoltsStage& stage);
void PlayDust(Turn& turn, const game::WindowDust& phase);
void PlayInterior(Turn& turn, const game::Interior& phase);

}  // namespace playtest
