#pragma once

#include <vector>

#include "game/building/framework/build_phase.h"

namespace game {

/// Glides its own object along a straight line.
class AnimationCameraFullBuild : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::VirtualCamera> _virtualCam;
  engine::Ref<engine::Object> _startpoint;
  engine::Ref<engine::Object> _endPoint;
  float _timeMove = 6;

  /// Puts the camera at the start and glides.
  void Init();
  void StartAnimation();

 private:
  engine::Task Glide();
};

/// The closing view. It ends after two seconds, whatever its glide and its confetti are doing.
class FinalView : public BuildPhase {
 public:
  // Set by the scene.
  float _delayEnableConfetti = 1;
  std::vector<engine::Ref<engine::Object>> _confetti;
  engine::Ref<AnimationCameraFullBuild> _camAnimation;

  void Init(CompleteCallback callback) override;

 private:
  engine::Task ThrowConfetti();
};

}  // namespace game
