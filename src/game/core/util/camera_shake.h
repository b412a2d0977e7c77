#pragma once

#include "engine/scene/component.h"

namespace game {

class EventData;

/// Rocks its object at random, ever more gently, and then puts it back. In developer builds the S key replays a shake.
class CameraShake : public engine::Component {
 public:
  // Set by the scene.
  float duration = 0.15F;      ///< The time constant of the decay.
  float shakeAmount = 1;       ///< In degrees.
  float shakeDuration = 0.5F;  ///< Decays toward 0; the shake ends near it.
  bool smooth = false;
  float smoothAmount = 5;

  /// Adds to what is left of the running shake.
  void ShakeCamera(float amount, float addedDuration);
  /// Replays the last shake.
  void ShakeCamera(const EventData& data);
  bool IsRunning() const { return _shake.IsRunning(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void KeepShaking();
  engine::Task Shake();

  float startAmount = 0;
  float startDuration = 0;
  engine::Routine _shake;
};

}  // namespace game
