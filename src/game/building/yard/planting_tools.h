#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

class AudioSourceComponent;

class Shovel : public engine::Component {
 public:
  static constexpr std::string_view DIG = "Dig";  ///< The animation's trigger.

  // Set by the scene.
  engine::Ref<engine::Animator> _anim;
  engine::Ref<AudioSourceComponent> _audioSource;

  /// Does nothing while a dig is under way.
  void RunDigAnimation(engine::Callback<> callback);
  /// For the event at the end of the animation.
  void DigComplete();
  bool IsDigging() const { return _proccesAnimation; }

 private:
  engine::Callback<> _callBackDigAnimation;
  bool _proccesAnimation = false;
};

/// While its water is on, it pours whenever the pointer is held.
class WaterCan : public engine::Component {
 public:
  static constexpr std::string_view WATER_FALL = "waterFall";  ///< The animation's flag.

  // Set by the scene.
  engine::Ref<engine::Animator> _anim;
  engine::Ref<engine::ParticleSystem> _emiter;
  engine::Ref<AudioSourceComponent> _audioSource;

  bool IsWaterFall() const { return _isWaterFall; }
  /// Each does nothing when the water is that way already.
  void EnableWaterfall();
  void DisableWaterfall();

 private:
  void OnUpdate() override;
  void Pour() const;
  void StopPouring() const;

  bool _isWaterFall = false;
};

}  // namespace game
