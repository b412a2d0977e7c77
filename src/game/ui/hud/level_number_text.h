#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

/// Shows the number of the house being built, counted from 1 over all that the player has finished.
class LevelNumberText : public engine::Component {
 public:
  static constexpr std::string_view LEVEL = "LEVEL: ";

  // Set by the scene.
  engine::Ref<engine::Label> _text;

  void ReDraw(int finishedHouses);

 private:
  void OnStart() override;
};

}  // namespace game
