#pragma once

#include "engine/scene/component.h"

namespace game {

/// Makes a hovering tool bob and sway. It owns its object's local pose.
class Floating : public engine::Component {
 public:
  float intensity = 0;  ///< From 0 to 1; its tool sets it every frame.

 private:
  void OnStart() override;
  void OnUpdate() override;

  float t = 0;
};

}  // namespace game
