#include "playtest/plays/demolition_play.h"

#include "engine/scene/object.h"
#include "game/building/hints/tutor.h"

namespace playtest {

void PlayDemolition(Turn& turn, const game::DemolitionPhase& phase) {
  // Whatever still stands nearest to where the hint points.
  if (phase.AwaitsTap()) turn.hand.TapWorld(phase.Aim(phase._forGetSolution->GetObject().Position()));
}

}  // namespace playtest
