/*
 * Ends the farming scene when the character enters the trigger: the step is reported and completed
 * before the scene change is asked for.
 */
#include "game/farming/steps/exit.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "game/core/settings/saves.h"
#include "game/farming/player/backpack.h"
#include "game/publisher/game/events_analytics.h"

namespace game {

void Exit::OnTriggerEnter(engine::Collider& other) {
  if (Backpack::Of(other)) ExitToGame();
}

void Exit::ExitToGame() {
  // The flag goes up first, so entering again reports nothing twice.
  if (std::exchange(_isLeaving, true)) return;
  EndPhase();
  EventsAnalytics::Instance()->PhaseFinished(Saves::CurrentLevel().Value(), _farming);
  OnCompleteCallback(*this);
  engine::LoadScene(GAME);
}

}  // namespace game
