/*
 * Turns clicks into bus events; only the first button sends itself along.
 */
#include "game/ui/hud/event_buttons.h"

#include "game/core/events/event_manager.h"

namespace game {

void EmitEvent::OnClick() {
  EventManager::EmitEvent(_keyEvent, *this);
}

void RestartButton::OnClick() {
  EventManager::EmitEvent(events::kClickTapToRestart);
}

}  // namespace game
