#pragma once

#include "game/building/mortar/mortar_tool.h"
#include "game/building/walls/putty_knife.h"
#include "playtest/bot.h"

namespace playtest {

void PlayMortarTool(Turn& turn, const game::MortarTool& tool);
/// The tap-and-pour trough, and the knife that ends it.
void PlayTapAndPour(Turn& turn, const game::PuttyKnife& knife);

}  // namespace playtest
