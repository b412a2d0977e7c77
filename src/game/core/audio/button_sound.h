#pragma once

#include "engine/scene/component.h"

namespace game {

/// Makes the button on its object click audibly.
class ButtonSound : public engine::Component {
  void OnStart() override;
};

}  // namespace game
