#include "playtest/plays/wall_play.h"

#include "game/building/cursor/cursor_converters.h"
#include "game/building/walls/putty_knife_job.h"
#include "playtest/plays/plays.h"

namespace playtest {

void PlayWall(Turn& turn, const game::WallStage& wall) {
  const engine::Object& trowel = wall._cursor->GetObject();
  if (!trowel.Get<game::PuttiKnifeJobBricks>().HaveSolution()) {
    turn.hand.TapWorld(trowel.Position());
    return;
  }
  if (wall.CurrentState() == game::TypeStateBrick::DISABLE) return;
  if (trowel.Find<game::ConverterCursorTapAndHold>()) {
    turn.hand.HoldAnywhere();
    return;
  }
  std::vector<engine::Vec3> due;
  for (const auto& brick : wall.CurrentLine()) {
    if (brick->CurrentState() == wall.CurrentState()) due.push_back(brick->GetObject().Position());
  }
  SteerToNearest(turn.hand, *wall._cursor, due);
}

}  // namespace playtest
