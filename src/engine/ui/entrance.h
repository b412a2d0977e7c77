#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Eases its widget in each time it is shown. Only the picture moves: presses find the widget where it will settle.
class Entrance : public Component {
 public:
  // Set by the scene.
  float _duration = 0.3F;
  float _fromScale = 1;
  float _fromAlpha = 0;
  Vec2 _fromOffset{0, 0};

  float Scale() const;
  float Alpha() const;
  Vec2 Offset() const;

 protected:
  void OnEnable() override;

 private:
  float Progress() const;

  double _shownAt = 0;
};

}  // namespace engine
