#pragma once

#include "game/ui/panels/base_panel.h"

namespace engine {
class Button;
}

namespace game {

class ButtonSettings;

class GameSettingsPopup : public BasePanel {
 public:
  // Set by the scene.
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _termOfUseButton;
  engine::Ref<engine::Button> _supportButton;
  engine::Ref<engine::Button> _privacyPolicyButton;
  engine::Ref<ButtonSettings> _buttonSettings;  ///< Shown again on closing.

  void ClosePanel();
  // Each opens the address that the launch's settings name.
  void TermOfUseClicked();
  void SupportClicked();
  void PrivacyPolicyClicked();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
