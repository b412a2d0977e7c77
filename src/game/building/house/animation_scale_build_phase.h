#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "game/building/framework/build_phase.h"

namespace game {

/// A step in which objects grow into place by themselves.
class AnimationScaleBuildPhase : public BuildPhase {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> _objectsToScale;  ///< With none, it ends at once.
  engine::Vec3 _fromScale = engine::kZero;
  engine::Vec3 _toScale = engine::kOne;
  bool _atOnceCompleted = false;  ///< Ends as it starts, while its objects still grow.
  float _timeanimation = 1;
  engine::Ease _typeanimation = engine::Ease::kOutBounce;

  void Init(CompleteCallback callback) override;
};

}  // namespace game
