#include "playtest/plays/bench_play.h"

#include "engine/core/input.h"

namespace playtest {

void PlayBench(Turn& turn, const game::Bench& bench) {
  const auto part = bench.CurrentItem();
  if (part && part->IsCarried()) turn.hand.Steer(*bench._cursor, part->Shadow().startPosition);
}

void PlayNails(Turn& turn, const game::BenchNailsPhase& /*nails*/) {
  turn.hand.Tap(engine::ScreenSize() * 0.5F);
}

}  // namespace playtest
