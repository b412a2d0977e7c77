#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

/// One star of the rating popup.
class Star : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _lightStar;
  engine::Ref<engine::Object> _darkStar;
  engine::Ref<engine::Button> _button;
  int _starRating = 1;

  engine::Signal<int> Clicked;  ///< With `_starRating`.

  void Highlight() { SetLit(true); }
  void DisableHighlight() { SetLit(false); }
  void OnClick();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetLit(bool lit);
};

}  // namespace game
