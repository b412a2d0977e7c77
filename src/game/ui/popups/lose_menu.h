/*
 * Turns a tap on the panel into the event that asks for another try.
 */
#pragma once

#include "game/core/events/event_manager.h"
#include "game/ui/panels/base_panel.h"

namespace game {

class LoseMenu : public BasePanel {
 public:
  void OnClickTryAgaine() { EventManager::EmitEvent(events::kClickTapToTryAgain); }
};

}  // namespace game
