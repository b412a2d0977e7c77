/*
 * Finds pictures with a linear search in which the first match wins. If the fallback entry is
 * missing too, the result is an empty Sprite.
 */
#include "game/ui/house_progress/icon_provider.h"

#include <algorithm>

namespace game::LevelProgressBar {

using namespace engine;

Sprite IconProvider::IconOf(PhaseType stage) const {
  auto icon = std::ranges::find(PhaseIcons, stage, &PhaseIcon::Type);
  // In an empty list begin() equals end(), which the next line checks before reading.
  if (icon == PhaseIcons.end()) icon = PhaseIcons.begin();
  return icon != PhaseIcons.end() ? icon->Image : Sprite{};
}

Sprite IconProvider::IconOf(TypePhaseKey step) const {
  auto icon = std::ranges::find(SubPhaseIcons, step, &ProgressIcon::Type);
  if (icon == SubPhaseIcons.end()) {
    icon = std::ranges::find(SubPhaseIcons, TypePhaseKey::SIDE_WALK, &ProgressIcon::Type);
  }
  return icon != SubPhaseIcons.end() ? icon->Image : Sprite{};
}

}  // namespace game::LevelProgressBar
