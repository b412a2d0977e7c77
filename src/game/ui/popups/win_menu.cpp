/*
 * Leads from the level-complete panel to the next level, with an interstitial and a motivation
 * popup on the way when they are due. A click either opens the overlay and resumes on the ad's
 * hidden event, or goes on at once.
 */
#include "game/ui/popups/win_menu.h"

#include "game/ads/applovion_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/publisher/game/remote_values.h"
#include "game/ui/panels/ui.h"

namespace game {

using namespace engine;

void WinMenu::OnEnable() {
  _interOverlayEnabled = RemoteFlag(INTER_OVERLAY).value_or(_interOverlayEnabled);
  _motivationPopupEnabled = RemoteFlag(POPUP_MOTIVATION).value_or(_motivationPopupEnabled);
  _motivationPopupPlacement = RemoteInteger(POPUP_MOTIVATION_PLACEMENT).value_or(_motivationPopupPlacement);
}

void WinMenu::OnClickNextLevel() {
  const Ref<ApplovionManager> ads = ApplovionManager::Instance();
  if (ads && ads->IsInterstitialAdReady() && ads->IsReadyCountdown()) {
    if (_interOverlayEnabled) {
      // The overlay starts the ad, not this panel, so the listener must be in place before it
      // opens. The flow resumes in WaitForInterHidden.
      ads->OnInterstitialHiddenEventCallback.Add(*this, &WinMenu::WaitForInterHidden);
      UI::Instance()->Open(panels::kPreInterstitial);
      return;
    }
    ads->ShowInterstitial();
  }
  ShowMotivationPopupOrToNextLevel();
}

void WinMenu::ShowMotivationPopupOrToNextLevel() const {
  // Only an exact match counts: a placement of 3 shows the popup at level 3 and not at 4.
  if (_motivationPopupEnabled && _motivationPopupPlacement == Saves::CurrentLevel().Value()) {
    // The popup would wait for ever behind this panel.
    UI::Instance()->Back();
    UI::Instance()->Open(panels::kMotivation);
    return;
  }
  UI::Instance()->BackWithOptionalEvents();
  EventManager::EmitEvent(events::kClickTapToNextLevel);
  EventManager::EmitEvent(events::kHidePanelUiFocus);
}

void WinMenu::WaitForInterHidden() {
  // This step back is for the overlay. The call below takes another for this panel.
  UI::Instance()->Back();
  ShowMotivationPopupOrToNextLevel();
  ApplovionManager::Instance()->OnInterstitialHiddenEventCallback.RemoveAll(*this);
}

}  // namespace game
