#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

/// The base of the game's buttons: from its start on, a click on `_button` calls `OnClick`.
class BaseButton : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Button> _button;

  virtual void OnClick() {}

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace game
