/*
 * Plays the window's bolts with a hold, its dust with a zigzag wipe, and the interior by steering
 * the carried item to its shadow's start.
 */
#include "playtest/plays/joinery_play.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "game/building/interior/item_interior.h"
#include "game/building/openings/dirt_cleaner.h"

namespace playtest {

using namespace engine;
using namespace game;

void PlayBolts(Turn& turn, const WindowBoltsStage& /*stage*/) {
  turn.hand.HoldAnywhere();
}

void PlayDust(Turn& turn, const WindowDust& phase) {
  const DirtCleaner& pane = *phase._windowDirtCleaner;
  // A press that missed the pane wipes nothing, so it lifts and tries again.
  if (turn.hand.IsDown() && !pane.StrokeEnd()) return;
  // In the pane's own space, x swings 0.42 either way about every 1.6 s while y takes about 7 s,
  // so successive strokes cross at different heights.
  const Vec3 zigzag{0.42 * std::sin(GameTime() * 4), 0.38 * std::sin(GameTime() * 0.9), 0};
  turn.hand.Hold(OnScreen(pane.GetObject().ToWorld(zigzag)));
}

void PlayInterior(Turn& turn, const Interior& phase) {
  const auto item = phase.CurrentItem();
  if (item && item->IsCarried()) turn.hand.Steer(*phase._cursor, item->Shadow().startPosition);
}

}  // namespace playtest
