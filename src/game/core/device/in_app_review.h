#pragma once

#include "engine/scene/component.h"

namespace game {

class InAppReview : public engine::Component {
 public:
  /// Shows the store's rating sheet or, when that cannot start, the game's store page.
  void StartReview();
};

}  // namespace game
