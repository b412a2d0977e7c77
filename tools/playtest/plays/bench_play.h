/*
 * Declares the plays for a bench's parts and its nails, which read the phase and move the hand.
 */
#pragma once

#include "game/building/bench/bench.h"
#include "game/building/bench/bench_nails_phase.h"
#include "playtest/bot.h"

namespace playtest {

void PlayBench(Turn& turn, const game::Bench& bench);
void PlayNails(Turn& turn, const game::BenchNailsPhase& nails);

}  // namespace playtest
