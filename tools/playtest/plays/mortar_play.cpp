#include "playtest/plays/mortar_play.h"

namespace playtest {

void PlayMortarTool(Turn& turn, const game::MortarTool& tool) {
  if (tool.IsWorking()) {
    turn.hand.HoldAnywhere();
  } else if (tool.AwaitsPress()) {
    turn.hand.TapAnywhere();
  }
}

}  // namespace playtest
