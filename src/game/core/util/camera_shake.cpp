/*
 * Each shake request sets the starting strength and length, and KeepShaking copies them into the
 * current values. One routine then swings the object every frame while both values decay. It reads
 * the fields afresh each frame, so a new request strengthens the running shake without restarting
 * it.
 */
#include "game/core/util/camera_shake.h"

#include "platform/platform.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

void CameraShake::OnCreate() {
  startAmount = shakeAmount;
  startDuration = shakeDuration;
}

void CameraShake::OnUpdate() {
  if (Input().KeyPressed('S') && Device().DeveloperToolsVisible()) ShakeCamera(EventData());
}

void CameraShake::ShakeCamera(float amount, float addedDuration) {
  startAmount = shakeAmount + amount;
  startDuration = shakeDuration + addedDuration;
  KeepShaking();
}

void CameraShake::ShakeCamera(const EventData& /*data*/) {
  KeepShaking();
}

void CameraShake::KeepShaking() {
  shakeAmount = startAmount;
  shakeDuration = startDuration;
  // A second routine would take a swung rotation for its rest and leave the object tilted.
  if (!IsRunning()) _shake = StartAsync(Shake());
}

Task CameraShake::Shake() {
  constexpr float kSpent = 0.01F;
  Object& object = GetObject();
  const Quat rest = object.LocalRotation();
  while (shakeDuration > kSpent) {
    const Vec3 swing = Random().InsideUnitSphere() * shakeAmount;
    const float shakePercentage = shakeDuration / startDuration;
    // Strength follows the remaining share of the time: with 0.25 left of 0.5, half of
    // startAmount.
    shakeAmount = shakePercentage * startAmount;
    // Each step removes a fraction of what is left, so the loop ends at kSpent rather than at
    // zero.
    shakeDuration = Lerp(shakeDuration, 0, kFrameTime / duration);
    const Quat target = rest * FromEuler({swing.x, swing.y, 0});
    object.SetLocalRotation(smooth ? Slerp(object.LocalRotation(), target, kFrameTime * smoothAmount) : target);
    co_await EndOfFrame();
  }
  object.SetLocalRotation(rest);
}

}  // namespace game
