/*
 * Declares the play that chooses what to tap during a demolition.
 */
#pragma once

#include "game/building/demolition/demolition_phase.h"
#include "playtest/bot.h"

namespace playtest {

void PlayDemolition(Turn& turn, const game::DemolitionPhase& phase);

}  // namespace playtest
