#pragma once

#include "game/building/hints/tutor.h"

namespace engine {
class Widget;
}

namespace game {

/// Keeps the widget on its object over a hint's anchor and animates the finger inside it. Runs while enabled.
class BaseTutorAnimation : public engine::Component {
 public:
  // Set by the scene.
  float _speedAnimation = 3;
  float _amplitudeAnimation = 100;

  virtual void RunAnimation(const TutorData& data, engine::Widget& rootFinger);
  void EnableRenderFinger();
  /// Swings between -1 and 1.
  float NormalTime() const;

 protected:
  virtual void Pose() = 0;

  TutorData _data;
  engine::Ref<engine::Widget> _rootFinger;

 private:
  void OnUpdate() override;

  float _currentTime = 0;
};

/// The finger points along the hint's direction and slides.
class FingerAnimatorMove : public BaseTutorAnimation {
 public:
  void RunAnimation(const TutorData& data, engine::Widget& rootFinger) override;

 private:
  void Pose() override;
};

/// The finger pulses. Its amplitude is a scale, so a scene sets one far below the default.
class FingerAnimatorTouch : public BaseTutorAnimation {
 public:
  // Set by the scene.
  float _offsetScale = 1;

 private:
  void Pose() override;
};

/// One of the overlay's finger views. Both animators sit on its object.
class TutorFinger : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Widget> _rootFinger;

  void RunAnimation(const TutorData& data);
};

}  // namespace game
