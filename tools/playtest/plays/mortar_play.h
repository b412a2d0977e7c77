#pragma once

#include "game/building/mortar/mortar_tool.h"
#include "playtest/bot.h"

namespace playtest {

void PlayMortarTool(Turn& turn, const game::MortarTool& tool);

}  // namespace playtest
