/*
 * Fills the overlay from remote values, counts down in steps of one second and then asks for the
 * interstitial. An absent remote value leaves the current one in place.
 */
#include "game/ui/popups/pre_inter_overlay.h"

#include "engine/ui/label.h"
#include "game/ads/applovion_manager.h"
#include "game/publisher/game/remote_values.h"

namespace game {

using namespace engine;

void PreInterOverlay::OnEnable() {
  _overlayTimeout = RemoteInteger(OVERLAY_TIMEOUT).value_or(_overlayTimeout);
  _overlayTitle = RemoteText(OVERLAY_TITLE).value_or(_overlayTitle);
  _overlayText = RemoteText(OVERLAY_TEXT).value_or(_overlayText);
  _titleText->_text = _overlayTitle;
  _text->_text = _overlayText;
  StartRoutine(CountDown());
}

Task PreInterOverlay::CountDown() {
  // A timeout of 3 shows "3...", "2..." and "1...", one second each. Zero or less goes straight to
  // the ad.
  for (int seconds = _overlayTimeout; seconds > 0; --seconds) {
    _countdownText->_text = std::to_string(seconds) + "...";
    co_await Delay(1);
  }
  if (const Ref<ApplovionManager> ads = ApplovionManager::Instance()) ads->ShowInterstitial();
}

}  // namespace game
