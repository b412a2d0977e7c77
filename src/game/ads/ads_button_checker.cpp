/*
 * Shows a rewarded ad on a click and holds the caller's callback until the reward event arrives.
 * The first click subscribes to the ad manager's events, and a reward or a failed display
 * unsubscribes again. The flag _addedListenCallbacks ties the two together, so it must change
 * along with the subscriptions.
 */
#include "game/ads/ads_button_checker.h"

#include <string>
#include <utility>

#include "platform/platform.h"
#include "game/ads/applovion_manager.h"

namespace game {

using namespace engine;

namespace {

void LogWithTime(const std::string& what) {
  platform::LogInfo(what + "  " + Device().GetClock().Now().Text());
}

}  // namespace

bool AdsButtonChecker::IsRewardedAdReady() const {
  const Ref<ApplovionManager> ads = ApplovionManager::Instance();
  return ads && ads->IsRewardedAdReady();
}

void AdsButtonChecker::OnClickMediation(Callback<> callback) {
  const Ref<ApplovionManager> ads = ApplovionManager::Instance();
  if (!ads) {
    callback();
    return;
  }
  if (!ads->IsRewardedAdReady()) return;
  _onRewardedDisplayed = std::move(callback);
  // An ad closed without a reward leaves the handlers in place, so the next click must not add
  // them a second time, or one reward would be handled twice.
  if (!std::exchange(_addedListenCallbacks, true)) {
    ads->OnRewardedAdReceivedRewardEventCallback.Add(*this, &AdsButtonChecker::OnRewardedAdReceivedRewardEventCallback);
    ads->OnRewardedAdHiddenEventCallback.Add(*this, &AdsButtonChecker::OnRewardedAdHiddenEvent);
    ads->OnRewardedAdDisplayedEventCallback.Add(*this, &AdsButtonChecker::OnRewardedAdDisplayedEvent);
    ads->OnRewardedAdFailedToDisplayEventCallback.Add(*this, &AdsButtonChecker::OnAdDisplayFailedEvent);
  }
  ads->ShowReward();
}

void AdsButtonChecker::RemoveListening() {
  // Cleared even when the manager is gone, so that a later click subscribes afresh.
  _addedListenCallbacks = false;
  const Ref<ApplovionManager> ads = ApplovionManager::Instance();
  if (!ads) return;
  ads->OnRewardedAdReceivedRewardEventCallback.RemoveAll(*this);
  ads->OnRewardedAdHiddenEventCallback.RemoveAll(*this);
  ads->OnRewardedAdDisplayedEventCallback.RemoveAll(*this);
  ads->OnRewardedAdFailedToDisplayEventCallback.RemoveAll(*this);
}

void AdsButtonChecker::OnRewardedAdReceivedRewardEventCallback() {
  LogWithTime("OnRewardedAdReceivedRewardEventCallback");
  RemoveListening();
  // The callback is taken out before it runs and after listening has ended, so it may itself ask
  // for another ad without its new callback or handlers being wiped.
  std::exchange(_onRewardedDisplayed, {})();
}

void AdsButtonChecker::OnRewardedAdHiddenEvent() {
  LogWithTime("OnRewardedAdHiddenEvent");
}

void AdsButtonChecker::OnRewardedAdDisplayedEvent() {
  LogWithTime("OnRewardedAdDisplayedEvent");
}

void AdsButtonChecker::OnAdDisplayFailedEvent() {
  LogWithTime("OnAdDisplayFailedEvent");
  // The stored callback is not run. With the handlers gone it stays idle until the next click
  // replaces it.
  RemoveListening();
}

}  // namespace game
