#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/farming/farming_types.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class BasePointCuriosity;

/// One step of a farming scene. It completes once.
class FarmingPhase : public engine::Component {
 public:
  using Completion = engine::Callback<FarmingPhase&>;

  // Set by the scene.
  FarmingTypePhase _eventAnalitycsID = FarmingTypePhase::EMPTY;
  FarmingType _farmingType = FarmingType::FARMING_WOOD;

  engine::Signal<FarmingPhase&> OnCompleteCallback;

  /// Makes `callback` the only listener of `OnCompleteCallback`, then switches the step's object on.
  virtual void Init(Completion callback);
  /// Reports the step's end; it does not complete the step.
  void EndPhase();
};

/// The director of a farming scene: starts each step when the one before it completes.
class MaterialFarming : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<BasePointCuriosity> _curiosity;
  engine::Ref<engine::Object> _player;
  engine::Ref<engine::VirtualCamera> _camera;
  std::vector<engine::Ref<engine::Object>> _enableToStart;
  std::vector<engine::Ref<FarmingPhase>> _farmingPhases;

  /// None after the last step.
  engine::Ref<FarmingPhase> CurrentPhase() const { return _currentPhase; }
  void NextPhase(FarmingPhase& completed);
  /// None for the last step and for a stranger.
  engine::Ref<FarmingPhase> GetNextItemPhase(FarmingPhase& completed) const;

 private:
  void OnEnable() override;

  void Begin(engine::Ref<FarmingPhase> phase);

  engine::Ref<FarmingPhase> _currentPhase;
};

}  // namespace game
