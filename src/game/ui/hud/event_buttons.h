#pragma once

#include <string>

#include "game/ui/panels/base_button.h"

namespace game {

/// A button that raises a bus event, with itself as the payload.
class EmitEvent : public BaseButton {
 public:
  // Set by the scene.
  std::string _keyEvent;

  void OnClick() override;
};

/// A button that asks for the game to start over.
class RestartButton : public BaseButton {
 public:
  void OnClick() override;
};

}  // namespace game
