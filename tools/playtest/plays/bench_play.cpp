/*
 * Steers a carried bench part to its shadow's start position, and taps anywhere for the nails.
 */
#include "playtest/plays/bench_play.h"

namespace playtest {

void PlayBench(Turn& turn, const game::Bench& bench) {
  const auto part = bench.CurrentItem();
  if (part && part->IsCarried()) turn.hand.Steer(*bench._cursor, part->Shadow().startPosition);
}

void PlayNails(Turn& turn, const game::BenchNailsPhase& /*nails*/) {
  turn.hand.TapAnywhere();
}

}  // namespace playtest
