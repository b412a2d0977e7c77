#pragma once

#include "engine/ui/joystick.h"

namespace game {

/// Makes the joystick tell the bus, with itself as the payload, when it is pressed and when it is released.
void AnnounceOnBus(engine::Joystick& joystick);

}  // namespace game
