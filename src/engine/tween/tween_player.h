#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// Holds the running tweens and advances them for the frame loop.
class TweenPlayer {
 public:
  /// Sets the value for a share of the way, which some eases and loops take beyond 1.
  using Apply = std::function<void(float share)>;
  /// Reads the start value.
  using Begin = std::function<Apply(bool relative)>;

  Tween Start(const Entity& target, float seconds, Begin begin);
  void StopAll(const Entity& target);
  void Step();
  void Clear() { _tweens.clear(); }

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace engine
