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
  _startAmount = _shakeAmount;
  _startDuration = _shakeDuration;
}

void CameraShake::OnUpdate() {
  if (Input().KeyPressed('S') && Device().DeveloperToolsVisible()) ShakeCamera(EventData());
}

void CameraShake::ShakeCamera(float amount, float duration) {
  _startAmount = _shakeAmount + amount;
  _startDuration = _shakeDuration + duration;
  KeepShaking();
}

void CameraShake::ShakeCamera(const EventData& /*data*/) {
  KeepShaking();
}

void CameraShake::KeepShaking() {
  _shakeAmount = _startAmount;
  _shakeDuration = _startDuration;
  if (!IsRunning()) _shake = StartAsync(Shake());
}

Task CameraShake::Shake() {
  constexpr float kSpent = 0.01F;
  Object& object = GetObject();
  const Quat rest = object.LocalRotation();
  while (_shakeDuration > kSpent) {
    const Vec3 swing = Random().InsideUnitSphere() * _shakeAmount;
    _shakeAmount = _shakeDuration / _startDuration * _startAmount;
    _shakeDuration = Lerp(_shakeDuration, 0, kFrameTime / _duration);
    const Quat target = rest * FromEuler({swing.x, swing.y, 0});
    object.SetLocalRotation(_smooth ? Slerp(object.LocalRotation(), target, kFrameTime * _smoothAmount) : target);
    co_await EndOfFrame();
  }
  object.SetLocalRotation(rest);
}

}  // namespace game
