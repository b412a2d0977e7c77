/*
 * Answers a tap on the start screen with a vibration and the event that starts play.
 */
#include "game/ui/screens/main_menu.h"

#include "game/core/audio/vibro_emiter.h"
#include "game/core/events/event_manager.h"

namespace game {

void MainMenu::OnClickTapToStart() {
  if (_didClick) return;
  VibroEmiter::Vibrate(TypeVibroConfig::EASY);
  EventManager::EmitEvent(events::kClickTapToStart);
  _didClick = true;
}

}  // namespace game
