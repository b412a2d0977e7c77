#pragma once

#include "game/building/framework/build_phase.h"

namespace engine {
class Animator;
}

namespace game {

class AudioSourceComponent;

/// A step of one tap, in which a knife takes mortar.
class PuttyKnife : public BuildPhase {
 public:
  // Set by the scene.
  float _speedAnimationScale = 0;  ///< Seconds.
  engine::Ref<engine::Object> _rootAnim;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::Animator> _anim;
  engine::Ref<AudioSourceComponent> _audioSource;

  void Init(CompleteCallback callback) override;
  void OnTouchDown() override;
  void AnimationScaleFromZero(engine::Callback<> callback) const;
  /// Lets it take mortar again.
  void ResetState();

  // Called by its animation.
  void TakedSolution();
  void SoundPlayPutKnifeGet();

 private:
  bool _processAnimation = false;
  float _counSolution = 0;
};

}  // namespace game
