#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace game {

/// Carries a tool: it moves its own object, and the tool finds its targets by touching them.
class BaseGameCursor : public engine::Component {
 public:
  virtual void StartHandler() = 0;
  virtual void StopHandler() = 0;
  /// A speed of 0 or less is ignored.
  virtual void SetCursorSpeed(float /*sence*/) {}
};

inline constexpr float kToolPopTime = 0.3F;

/// How every tool comes and goes: a bouncing scale to 1, or to 0.
inline engine::Tween PopIn(engine::Object& tool) {
  return engine::ScaleTo(tool, engine::kOne, kToolPopTime).SetEase(engine::Ease::kInOutBounce);
}
inline engine::Tween PopOut(engine::Object& tool) {
  return engine::ScaleTo(tool, engine::kZero, kToolPopTime).SetEase(engine::Ease::kInOutBounce);
}

}  // namespace game
