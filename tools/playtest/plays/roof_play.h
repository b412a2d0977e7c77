/*
 * Declares the two roof plays; both read a const stage and act through the turn's hand.
 */
#pragma once

#include "game/building/roof/painter_roof.h"
#include "game/building/roof/roof_stage.h"
#include "playtest/bot.h"

namespace playtest {

void PlayRoofSheets(Turn& turn, const game::BuildPhaseCursor& host);
void PlayRoofPaint(Turn& turn, const game::PainterRoof& painter);

}  // namespace playtest
