#pragma once

#include "engine/render/shader_values.h"
#include "game/building/mortar/mortar_tool.h"
#include "game/building/mortar/stirring.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Comes down by itself once both ingredients are in, and mixes while the pointer is held. It must be active before
/// its phase starts, and it is still on its way out when the trough's phase has ended.
class Mixer : public MortarTool {
 public:
  static constexpr engine::ShaderProperty kTimeCement{"TimeCement"};
  static constexpr float kMixingTime = 3;

  // Set by the scene.
  engine::Ref<engine::Object> p0;  ///< The body: comes down to its parent's position.
  engine::Ref<engine::Object> p1;  ///< The whisk.
  engine::Ref<engine::ParticleSystem> particles_FX;
  engine::Ref<engine::Object> _targetMove;
  float _senceDrag = 0;
  float _maxDistanceMoveInBacket = 0;
  engine::Ref<AudioSourceComponent> _audiosSource;

  void Init(CompleteCallback callback) override;
  bool Complete() const { return progress >= 1; }
  bool AwaitsPress() const override { return isEnable && !isPlay && !isCompleate && !IsBlocked(); }

  /// Lets a held pointer drag the mixer about `_targetMove` until the mortar is mixed.
  void Mixing();
  void ClearCoroutine() { _cor.Stop(); }
  void SolutionComplete() { EndWithThumbsUp(); }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void Release() override;
  void EndPhase(BuildPhase* completed, bool sendEvents) override;

  engine::Task Splash();
  engine::Task FollowPointer();
  void Mix();
  void Depart();

  IngredientWatch _ingredients;
  engine::Routine _cor;
  engine::Vec2 _firstTouch{0, 0};
  float time_Cement = 0;
  bool isEnable = false;
  bool isFlyDeparture = false;
};

}  // namespace game
