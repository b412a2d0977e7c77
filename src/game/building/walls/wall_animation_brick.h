#pragma once

#include <vector>

#include "game/building/framework/build_phase.h"
#include "game/building/walls/brick.h"

namespace game {

/// Drops the rest of a wall into place, line by line.
class WallAnimationBrick : public BuildPhase {
 public:
  // Set by the scene.
  bool _prepareBricksOnStart = false;
  Bricks _bricks;  ///< Replaced by the share of a `BricksProvider` beside it.
  float _startYOffsetBrick = 0;
  float _timeAnimation = 0;      ///< Of one drop.
  float _delayBetweenBrick = 0;  ///< Between two lines.
  engine::Ref<WallStage> _stage;

  /// For the scene's effects.
  engine::Signal<Brick&> BrickLanded;

  void Init(CompleteCallback callback) override;
  /// Hides its bricks, unless the wall is complete or they are dropping already.
  void PrepairBricksToAnimation();
  void PostAnimationsBricks();
  void SetParentForBricks() const { SetParentOf(_bricks, GetObject()); }

 private:
  void OnCreate() override;
  void OnStart() override;
  engine::Task DropLines(std::vector<Bricks> lines);
  void Drop(Brick& brick);

  engine::Ref<engine::AudioSource> _audioSource;
  bool _isDropping = false;
};

}  // namespace game
