#pragma once

#include "engine/render/shader_values.h"
#include "game/building/framework/build_phase.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// The mixing phase. Its children are the three tools; it shows what they have done through shader values. Give it
/// the rule `FULL`.
class Trough2 : public BuildPhase {
 public:
  static constexpr engine::ShaderProperty kHigh{"High"};
  static constexpr engine::ShaderProperty kBoiling{"Boiling"};
  static constexpr engine::ShaderProperty kBoilingCement{"_BoilingCement"};
  static constexpr engine::ShaderProperty kTime{"Time"};
  /// The usual rate at which bubbling starts and dies down.
  static constexpr float kBoilingRate = 20;

  // Set by the scene.
  engine::Ref<engine::MeshRenderer> cementHill;

  // Written by the tools.
  engine::Ref<engine::Component> monitor;  ///< The tool that holds the trough; no other may act meanwhile.
  float bucketProgress = 0;
  float cementProgress = 0;
  float mixerProgress = 0;

  /// The bubbling of the water eases toward `amp`; at a `speed` of 60 it gets there in one frame.
  void Boiling(float amp, float speed);
  /// The same for the cement heap.
  void Boiling_Cement(float amp, float speed);

  void TrySaveComplete() override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float high = 0.09F;
  float boilingAmp = 0;
  float boilingAmpChangeSpeed = 0;
  float boilingAmpSmooth = 0;
  float boilingAmp_Cement = 0;
  float boilingAmpChangeSpeed_Cement = 0;
  float boilingAmpSmooth_Cement = 0;
  float time = 0;
  bool _didSave = false;
};

}  // namespace game
