/*
 * Wires the four buttons of the settings popup while it is enabled. One closes the popup, and the
 * others pass an address from the device settings to the link opener.
 */
#include "game/ui/settings/game_settings_popup.h"

#include "platform/link_opener.h"
#include "platform/platform.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/ui/panels/ui.h"
#include "game/ui/settings/button_settings.h"

namespace game {

using namespace engine;

void GameSettingsPopup::OnEnable() {
  _closeButton->Clicked.Add(*this, &GameSettingsPopup::ClosePanel);
  _termOfUseButton->Clicked.Add(*this, &GameSettingsPopup::TermOfUseClicked);
  _supportButton->Clicked.Add(*this, &GameSettingsPopup::SupportClicked);
  _privacyPolicyButton->Clicked.Add(*this, &GameSettingsPopup::PrivacyPolicyClicked);
}

void GameSettingsPopup::OnDisable() {
  // Every button wired in OnEnable belongs in this list, or its handler would still be there at
  // the next showing and be added again.
  for (const Ref<Button>& button : {_closeButton, _termOfUseButton, _supportButton, _privacyPolicyButton}) {
    button->Clicked.RemoveAll(*this);
  }
}

void GameSettingsPopup::ClosePanel() {
  // The settings button hid itself when it opened this popup, so closing has to bring it back.
  _buttonSettings->GetObject().SetActive(true);
  UI::Instance()->BackWithOptionalEvents();
}

void GameSettingsPopup::TermOfUseClicked() {
  Device().Links().Open(Device().GetSettings().termsUrl);
}

void GameSettingsPopup::SupportClicked() {
  // The setting holds a bare address, and the scheme makes it open as mail.
  Device().Links().Open("mailto:" + Device().GetSettings().supportEmail);
}

void GameSettingsPopup::PrivacyPolicyClicked() {
  Device().Links().Open(Device().GetSettings().privacyUrl);
}

}  // namespace game
