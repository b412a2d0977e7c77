/*
 * Draws the placeholder ads by polling the service each update. The banner copies its visibility
 * and colour from the service and changes tips by counting frames. The rewarded card opens when
 * the service reports a rewarded ad, counts down and tells the service when the time is up; it
 * closes only once the service no longer reports the ad, whether that ad was finished or given up.
 */
#include "game/ads/placeholder_views.h"

#include <cstdint>
#include <utility>

#include <fmt/core.h>

#include "platform/platform.h"
#include "platform/services/placeholder_ads.h"
#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/events/event_manager.h"
#include "game/ui/panels/ui.h"

namespace game {

using namespace engine;

namespace {

constexpr int kCardFrames = PlaceholderRewardedCard::kSeconds * kFramesPerSecond;
constexpr std::size_t kRefreshFrames = std::size_t{PlaceholderBanner::kRefreshSeconds} * kFramesPerSecond;

platform::PlaceholderAds* Placeholder() {
  return dynamic_cast<platform::PlaceholderAds*>(&Device().Ads());
}

// The lowest byte is the alpha and the upper three are the colour: 0xFF000080 gives 0xFF0000 with
// an alpha of 128 / 255, about 0.5.
Color FromRgba(std::uint32_t rgba) {
  constexpr std::uint32_t kFull = 0xFF;
  return Color::Hex(rgba >> 8, static_cast<float>(rgba & kFull) / kFull);
}

}  // namespace

void PlaceholderBanner::OnUpdate() {
  const platform::PlaceholderAds* ads = Placeholder();
  const bool showing = ads != nullptr && ads->BannerShowing();
  _background->GetObject().SetActive(showing);
  if (!showing) return;
  _background->_color = FromRgba(ads->GetBanner().background);
  // `_tips` must not be empty, as its size is a divisor. With three tips the second appears after
  // 30 seconds of counted frames and the first returns after 90.
  _tip->_text = _tips[_framesShown / kRefreshFrames % _tips.size()];
  // Frames count only while the banner shows and refreshes itself, so a hidden banner resumes with
  // the tip it had.
  if (ads->GetBanner().autoRefresh) ++_framesShown;
}

bool PlaceholderRewardedCard::IsShowing() const {
  return _screen->IsActiveSelf();
}

void PlaceholderRewardedCard::OnStart() {
  _closeButton->Clicked.Add(*this, [] { Placeholder()->CloseRewardedEarly(); });
}

void PlaceholderRewardedCard::OnUpdate() {
  platform::PlaceholderAds* ads = Placeholder();
  if (ads == nullptr || !ads->RewardedShowing()) {
    if (IsShowing()) Hide();
    return;
  }
  if (!IsShowing()) Show();
  // Rounds up to whole seconds, so the text starts at 5 and still says 1 on the last frame, never
  // 0.
  _countdown->_text = fmt::format("Reward in {}", (_framesLeft + kFramesPerSecond - 1) / kFramesPerSecond);
  _progress->_fillAmount = 1 - static_cast<float>(_framesLeft) / kCardFrames;
  if (--_framesLeft == 0) ads->FinishRewarded();
}

void PlaceholderRewardedCard::Show() {
  _framesLeft = kCardFrames;
  // From the far end, so that it does not repeat what the banner has just said.
  _tip->_text = _tips[_tips.size() - 1 - _timesShown++ % _tips.size()];
  _screen->SetActive(true);
  // The tools poll the pointer, so covering them is not enough.
  _tookFocus = !UI::IsPopupOpen();
  // Remembering whether the focus was taken here lets `Hide` give back only what this card took,
  // and only if no popup is open by then.
  if (_tookFocus) EventManager::EmitEvent(events::kShowPanelUiFocus);
}

void PlaceholderRewardedCard::Hide() {
  _screen->SetActive(false);
  if (std::exchange(_tookFocus, false) && !UI::IsPopupOpen()) EventManager::EmitEvent(events::kHidePanelUiFocus);
}

}  // namespace game
