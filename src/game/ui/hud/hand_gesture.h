#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// Acts out a gesture with its widget, over and over while it is shown.
class HandGesture : public engine::Component {
 public:
  // Set by the scene.
  float _period = 2;
  engine::Vec2 _sweep{0, 0};  ///< How far it goes each way: side to side or, with a height, in a figure of eight.
  float _pressDepth = 0;      ///< The share by which it shrinks to press and hold.

 private:
  void OnEnable() override { _time = 0; }
  void OnUpdate() override;

  float _time = 0;
};

}  // namespace game
