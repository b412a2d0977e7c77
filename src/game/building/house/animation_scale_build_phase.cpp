/*
 * Starts one tween per object, all with the same duration and easing, and ends the phase when the
 * last one completes, or at once if told to or if there is none.
 */
#include "game/building/house/animation_scale_build_phase.h"

#include <utility>

#include "engine/tween/tween.h"

namespace game {

using namespace engine;

void AnimationScaleBuildPhase::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  Tween last;
  for (const auto& object : _objectsToScale) {
    object->SetLocalScale(_fromScale);
    last = ScaleTo(*object, _toScale, _timeanimation).SetEase(_typeanimation);
  }
  if (_atOnceCompleted || _objectsToScale.empty()) {
    EndPhase(this, true);
  } else {
    last.OnComplete(*this, [this] { EndPhase(this, true); });
  }
}

}  // namespace game
