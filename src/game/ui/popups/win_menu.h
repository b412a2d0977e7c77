#pragma once

#include <string_view>

#include "game/core/flow/game_manager.h"
#include "game/ui/panels/base_panel.h"

namespace game {

/// The level-complete panel of the flow that starts the game over after every house.
class WinMenu : public BasePanel {
 public:
  static constexpr std::string_view INTER_OVERLAY = "interstitial_overlay";
  static constexpr std::string_view POPUP_MOTIVATION = GameManager::POPUP_MOTIVATION;
  static constexpr std::string_view POPUP_MOTIVATION_PLACEMENT = GameManager::POPUP_MOTIVATION_PLACEMENT;

  // Set by the scene. Remote values replace these at every showing.
  bool _interOverlayEnabled = false;
  bool _motivationPopupEnabled = false;
  int _motivationPopupPlacement = 0;  ///< The value of `Saves::CurrentLevel` at which the popup is due.

  void OnClickNextLevel();

 private:
  void OnEnable() override;

  void ShowMotivationPopupOrToNextLevel() const;
  void WaitForInterHidden();
};

}  // namespace game
