#pragma once

#include <vector>

#include "game/building/framework/build_phase.h"

namespace game {

/// Walls that rise by themselves, row upon row. It ends when the last brick is in place.
class HouseAnimation : public BuildPhase {
 public:
  // Set by the scene.
  float _delayRows = 0;
  engine::Vec3 _offsetBricks = engine::kZero;  ///< Where a brick starts, from its place.
  float _timeMoveBrick = 0;
  std::vector<engine::Ref<engine::Object>> _rows;  ///< A row's bricks are its children.

  void Init(CompleteCallback callback) override;
  void AnimateRows() { StartAsync(RaiseRows()); }

 private:
  engine::Task RaiseRows();
};

}  // namespace game
