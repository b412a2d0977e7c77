/*
 * Redraws the label at the start and on each change of the saved total.
 */
#include "game/ui/hud/level_number_text.h"

#include <cstdint>

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "game/core/settings/saves.h"

namespace game {

void LevelNumberText::OnStart() {
  Saves::CurrentLevelTotal().OnChanged.Add(*this, &LevelNumberText::ReDraw);
  ReDraw(Saves::CurrentLevelTotal().Value());
}

void LevelNumberText::ReDraw(int finishedHouses) {
  // Widened first, so adding 1 cannot overflow an int.
  _text->_text = fmt::format("{}{}", LEVEL, std::int64_t{finishedHouses} + 1);
}

}  // namespace game
