#pragma once

#include <string_view>

#include "game/farming/steps/farming_phase.h"

namespace game {

/// The way back to the house: the trigger on its object.
class Exit : public FarmingPhase {
 public:
  static constexpr std::string_view GAME = "Game";

  // Set by the scene.
  FarmingTypeEventID _farming = FarmingTypeEventID::FARMING_WOOD;

  /// Only the first call counts.
  void ExitToGame();

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool _isLeaving = false;
};

}  // namespace game
