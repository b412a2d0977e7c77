#pragma once

#include <string_view>

#include "game/building/mortar/mortar_tool.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

/// Shakes the cement out of its sack. It ends its phase and leaves as soon as it is empty.
class Cement : public PouringTool {
 public:
  // The animator's triggers.
  static constexpr const char* kStart = "Start";
  static constexpr const char* kPlay = "Play";
  static constexpr const char* kStop = "Stop";
  static constexpr const char* kIdle = "Idle";

  // Set by the scene.
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Object> p0;  ///< Shakes.
  engine::Ref<engine::ParticleSystem> puffFX;
  engine::Ref<engine::Object> cementCap;  ///< Sinks into the sack.
  SoundEvents _typeSound = SoundEvents::CEMENT_FLOATING;

 private:
  void OnStart() override;
  void Work() override;
  void OnPourStarted() override;
  void OnPourPaused() override;
  void Depart() override;

  void Pour();
  void Complete();
  /// Replaces a trigger that has not been used yet.
  void Cue(std::string_view trigger) const;

  float t = 0;
};

}  // namespace game
