#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "game/core/flow/game_manager.h"

namespace engine {
class Button;
}

namespace game {

/// The map's start button, with a hand that pulses until its first press. It sits on a parent of the button, which is
/// hidden until the map is shown and again from the moment a house loads.
class LandStarter : public engine::Component {
 public:
  static constexpr std::string_view START_BUTTON_TUTOR_SHOWN = "START_BUTTON_TUTOR_SHOWN";
  static constexpr std::string_view GAME_RESTARTING = GameManager::GAME_RESTARTING;

  // Set by the scene.
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Object> _tutorHandRoot;
  engine::Ref<engine::Object> _tutorActualHand;
  float _size = 1;  ///< The hand's full scale.

  /// Starts the next plot of the city that is shown, if one can start.
  void OnStartClick();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  static void SendLevelStartEvent(const Level& currentLevel);
  void StartTutorAnimation();
  void ShowButton();
  void HideButton();
  void LockButton();
  void UnlockButton();
  void BlockButton();
  void UnblockButton();

  bool _isBlocked = false;  ///< The city that is shown is not the one being built.
};

}  // namespace game
