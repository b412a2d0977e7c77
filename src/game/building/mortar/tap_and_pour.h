#pragma once

#include "engine/scene/component.h"
#include "game/building/mortar/stirring.h"
#include "game/core/audio/audio_source_component.h"

namespace engine {
class Animator;
}

// Mortar tools that need no build phase and end none. They raise the same progress events as those that do.
namespace game {

/// A tool that goes to the trough when its collider is tapped, and then pours while the pointer is held. Its object
/// has an animator.
class ClicableObjectToAnimation : public engine::Component {
 public:
  static constexpr const char* kIsRain = "isRain";

  // Set by the scene.
  engine::Ref<engine::Object> _targetMove;      ///< Where it pours.
  engine::Ref<engine::Object> _targetPostRain;  ///< Where it goes afterwards. With none it never reports being done.
  float _timeAnimationPre = 0;
  float _timeAnimationPost = 0;
  float _speedProgress = 0;  ///< For each frame of holding.
  SoundEvents _typeSound = SoundEvents::WATER_FLOATING;
  engine::Ref<AudioSourceComponent> _audioSource;

  /// While one tool is on its way to the trough or pouring, the others ignore taps.
  static bool ProcessAnimation();

  bool WasTapped() const { return _didClick; }
  void OnTouchDown() override;

 protected:
  ClicableObjectToAnimation() = default;

  virtual void OnCompleteAction() {}
  virtual void ChangeProgress(float /*progress*/) {}

 private:
  void OnStart() override;

  void OnArrived();
  engine::Task Pour();
  void PourOneFrame();
  void Leave();

  engine::Ref<engine::Animator> _anim;
  bool _didClick = false;
  float _progress = 0;
};

class WaterRoot : public ClicableObjectToAnimation {
 private:
  void OnCompleteAction() override;
  void ChangeProgress(float progress) override;
};

class CementRoot : public ClicableObjectToAnimation {
 private:
  void OnCompleteAction() override;
  void ChangeProgress(float progress) override;
};

/// Comes down once both ingredients are in, and mixes the faster the farther the pointer is held from where it was
/// pressed. Its object has an animator.
class MixerRoot : public engine::Component {
 public:
  static constexpr const char* kIsMixing = "isMixing";

  // Set by the scene.
  engine::Ref<engine::Object> _targetMove;  ///< Where it mixes.
  float _timeMoveAnimation = 0;
  float _timeScaleDown = 0;
  float _speedProgress = 0;  ///< For each world unit of drag.
  float _senceDrag = 0;      ///< World units for each screen unit.
  float _maxDistanceMoveInBacket = 0;
  engine::Ref<AudioSourceComponent> _audiosSource;

  /// In the trough and waiting to be stirred, until the mortar is done.
  bool IsMixing() const { return _mixing.IsRunning(); }
  float Progress() const { return _progress; }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  void ComeDown();
  engine::Task Mix();
  void MixOneFrame();

  engine::Ref<engine::Animator> _anim;
  engine::Routine _mixing;
  IngredientWatch _ingredients;
  float _progress = 0;
  engine::Vec2 firstTouch{0, 0};
};

}  // namespace game
