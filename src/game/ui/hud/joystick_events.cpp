/*
 * Hooks two bus events to the joystick's own signals; the lambdas keep a reference to it, not a
 * copy.
 */
#include "game/ui/hud/joystick_events.h"

#include "game/core/events/event_manager.h"

namespace game {

void AnnounceOnBus(engine::Joystick& joystick) {
  joystick.Pressed.Add(joystick,
                       [&joystick] { EventManager::EmitEvent(events::kJoystickGameCursorIsUsing, joystick); });
  joystick.Released.Add(joystick,
                        [&joystick] { EventManager::EmitEvent(events::kJoystickGameCursorIsNotUsing, joystick); });
}

}  // namespace game
