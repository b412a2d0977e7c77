/*
 * Drives scale and rotation, by tweens or frame by frame.
 */
#include "game/building/utilities/simple_animations.h"

#include "engine/tween/tween.h"

namespace game {

using namespace engine;

void AnimationScale::Animation(Object& subject, const Callback<>& callback) {
  // The scale must be read before the next line overwrites it, or the subject would grow to its
  // own starting scale.
  if (_presaveToScale) _toScale = subject.LocalScale();
  subject.SetLocalScale(_fromScale);
  ScaleTo(subject, _toScale, _timeAnimation).SetEase(_typeAnimation).OnComplete(callback);
}

void AnimationBeat::OnStart() {
  ScaleTo(GetObject(), GetObject().LocalScale() * _coeffToScale, _timeAnimation)
      .SetEase(Ease::kInOutSine)
      .SetLoops(Tween::kForever, Tween::Loop::kYoyo);
}

void AnimationRotate::OnUpdate() {
  GetObject().SetLocalRotation(GetObject().LocalRotation() * FromEuler(_pivotRotate * _speedRotate));
}

}  // namespace game
