#include "playtest/plays/mortar_play.h"

#include "engine/core/input.h"

namespace playtest {

void PlayMortarTool(Turn& turn, const game::MortarTool& tool) {
  if (tool.IsWorking()) {
    turn.hand.HoldAnywhere();
  } else if (tool.AwaitsPress()) {
    turn.hand.Tap(engine::ScreenSize() / 2.0F);
  }
}

}  // namespace playtest
