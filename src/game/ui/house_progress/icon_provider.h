#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/ui/house_progress/phase_sorter.h"

namespace game::LevelProgressBar {

struct PhaseIcon {
  PhaseType Type = PhaseType::Empty;
  engine::Sprite Image;
};

struct ProgressIcon {
  TypePhaseKey Type = TypePhaseKey::EMPTY;
  engine::Sprite Image;
};

/// The pictures of stages and steps.
struct IconProvider {
  std::vector<PhaseIcon> PhaseIcons;
  std::vector<ProgressIcon> SubPhaseIcons;
  engine::Sprite CompletionSprite;  ///< Of whatever is passed.
  engine::Sprite SubPhaseCompletionSprite;

  /// A stage without an icon takes the first.
  engine::Sprite IconOf(PhaseType stage) const;
  /// A step without an icon takes the sidewalk's.
  engine::Sprite IconOf(TypePhaseKey step) const;
};

}  // namespace game::LevelProgressBar
