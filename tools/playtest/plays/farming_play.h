#pragma once

#include <string>

#include "playtest/bot.h"

namespace playtest {

/// The step of the farming scene `scene` that is running, played by following the arrow with the joystick.
Chore FarmingChore(const std::string& scene);
/// Sets out from the shortage screen.
void SetOutToFarm(Turn& turn);

}  // namespace playtest
