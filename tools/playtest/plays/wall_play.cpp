/*
 * Plays one frame at the wall: a trowel without solution is seen to first, and otherwise the
 * wall's current state decides the stroke. The chosen step is written to the turn before the hand
 * acts on it.
 */
#include "playtest/plays/wall_play.h"

#include "game/building/cursor/cursor_converters.h"
#include "game/building/walls/putty_knife_job.h"
#include "playtest/plays/plays.h"

namespace playtest {

namespace {

/// The stroke that each state of the wall waits for.
const char* StrokeFor(game::TypeStateBrick state) {
  using enum game::TypeStateBrick;
  switch (state) {
    case UI: return "mortar";
    case SOLUTION: return "smear";
    case SMEAR: return "lay";
    case BRICK_PUTT: return "tap";
    default: return "wait";
  }
}

}  // namespace

void PlayWall(Turn& turn, const game::WallStage& wall) {
  const engine::Object& trowel = wall._cursor->GetObject();
  if (!trowel.Get<game::PuttiKnifeJobBricks>().HaveSolution()) {
    turn.step = "trough";
    turn.hand.TapWorld(trowel.Position());
    return;
  }
  // Returning here leaves turn.step as the caller set it.
  if (wall.CurrentState() == game::TypeStateBrick::DISABLE) return;
  turn.step = StrokeFor(wall.CurrentState());
  if (trowel.Find<game::ConverterCursorTapAndHold>()) {
    turn.hand.HoldAnywhere();
    return;
  }
  std::vector<engine::Vec3> due;
  for (const auto& brick : wall.CurrentLine()) {
    // A brick is due only while its own state equals the wall's, so finished bricks of the line
    // drop out.
    if (brick->CurrentState() == wall.CurrentState()) due.push_back(brick->GetObject().Position());
  }
  SteerToNearest(turn.hand, *wall._cursor, due);
}

}  // namespace playtest
