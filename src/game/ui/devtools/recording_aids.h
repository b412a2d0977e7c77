#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Widget;
}

// For making pictures and films of the game.
namespace game {

/// The H key hides the widgets, and shows them again.
class UIAlfaToggle : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Widget>> _canvasGroup;

 private:
  void OnUpdate() override;
};

/// Makes the mesh on its object a mark for the pointer: yellow at rest, and red under the pointer while that is held.
class MousPointRender : public engine::Component {
  void OnUpdate() override;
};

}  // namespace game
