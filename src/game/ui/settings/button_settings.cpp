/*
 * Opens the settings popup on a click, and lets events switch its button on and off while it is
 * enabled.
 */
#include "game/ui/settings/button_settings.h"

#include "engine/ui/button.h"
#include "game/core/events/event_manager.h"
#include "game/ui/panels/ui.h"

namespace game {

void ButtonSettings::OnEnable() {
  EventManager::StartListening(events::kDisableButtons, *this, [this] { _button->SetInteractable(false); });
  EventManager::StartListening(events::kEnableButtons, *this, [this] { _button->SetInteractable(true); });
}

void ButtonSettings::OnDisable() {
  EventManager::StopListening(*this);
}

void ButtonSettings::OnClick() {
  UI::Instance()->OpenWithOptionalEvents(SETTINGS_POPUP_ID);
  // GameSettingsPopup::ClosePanel makes this object active again.
  GetObject().SetActive(false);
}

}  // namespace game
