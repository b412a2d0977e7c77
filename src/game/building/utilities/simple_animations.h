#pragma once

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace game {

class BaseTweenAnimation : public engine::Component {
 public:
  // Set by the scene.
  float _timeAnimation = 0;

  virtual void Play(engine::Object& subject, const engine::Callback<>& callback) { Animation(subject, callback); }

 protected:
  virtual void Animation(engine::Object& /*subject*/, const engine::Callback<>& /*callback*/) {}
};

class AnimationScale : public BaseTweenAnimation {
 public:
  // Set by the scene.
  engine::Ease _typeAnimation = engine::Ease::kOutQuad;
  engine::Vec3 _fromScale = engine::kZero;
  bool _presaveToScale = false;  ///< Grows to the scale that the subject has, in place of `_toScale`.
  engine::Vec3 _toScale = engine::kOne;

 protected:
  void Animation(engine::Object& subject, const engine::Callback<>& callback) override;
};

/// Swells and shrinks for ever.
class AnimationBeat : public engine::Component {
 public:
  // Set by the scene.
  float _coeffToScale = 1;
  float _timeAnimation = 1;  ///< Of each half.

 private:
  void OnStart() override;
};

/// Turns about its own axes by `_pivotRotate` times `_speedRotate` degrees a frame.
class AnimationRotate : public engine::Component {
 public:
  // Set by the scene.
  float _speedRotate = 0;
  engine::Vec3 _pivotRotate = engine::kUp;

 private:
  void OnUpdate() override;
};

}  // namespace game
