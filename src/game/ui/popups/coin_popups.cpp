/*
 * Runs two popups that trade a rewarded ad for coins, and opens one of them when a payment falls
 * short. The shared base wires the buttons, waits for the ad's reward event and leaves the payment
 * to the subclass through PayAdReward. A level reward is claimed from CurrencyManager and leads on
 * to the next plot, while the money-lack amount comes from preferences and is added through
 * CurrencyService. Button and ad subscriptions last from enabling to disabling.
 */
#include "game/ui/popups/coin_popups.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/core.h>

#include "platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ads/applovion_manager.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/level.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_service.h"
#include "game/publisher/game/remote_config_game_value_parser.h"
#include "game/ui/panels/ui.h"

namespace game {

using namespace engine;

void CoinOfferPopup::OnEnable() {
  _cancelButton->Clicked.Add(*this, &CoinOfferPopup::HandleCancelClick);
  _adsButton->Clicked.Add(*this, &CoinOfferPopup::HandleAdsClick);
  UpdateAdsButton();
  const Ref<ApplovionManager> ads = ApplovionManager::Instance();
  // An ad that is ready at opening needs no load event. Otherwise the button stays off until one
  // arrives.
  if (ads && !_adsButton->Interactable()) {
    ads->OnRewardedAdLoadedEventCallback.Add(*this, &CoinOfferPopup::UpdateAdsButton);
  }
}

void CoinOfferPopup::OnDisable() {
  _cancelButton->Clicked.RemoveAll(*this);
  _adsButton->Clicked.RemoveAll(*this);
  if (const Ref<ApplovionManager> ads = ApplovionManager::Instance()) {
    ads->OnRewardedAdLoadedEventCallback.RemoveAll(*this);
    // An ad that granted nothing leaves this listener in place. Kept past closing, it would let a
    // later ad's reward pay through this popup.
    ads->OnRewardedAdReceivedRewardEventCallback.RemoveAll(*this);
  }
}

void CoinOfferPopup::UpdateAdsButton() {
  const Ref<ApplovionManager> ads = ApplovionManager::Instance();
  _adsButton->SetInteractable(ads && ads->IsRewardedAdReady());
}

void CoinOfferPopup::HandleAdsClick() {
  const Ref<ApplovionManager> ads = ApplovionManager::Instance();
  // Readiness is asked again because the button is refreshed only on enabling and on the load
  // event.
  if (!ads || !ads->IsRewardedAdReady()) return;
  ads->ShowReward();
  // After an ad that was closed early the popup is listening still, and one grant must pay once.
  ads->OnRewardedAdReceivedRewardEventCallback.RemoveAll(*this);
  ads->OnRewardedAdReceivedRewardEventCallback.Add(*this, &CoinOfferPopup::HandleRewardedAdReceivedReward);
}

void CoinOfferPopup::HandleRewardedAdReceivedReward() {
  // The signal goes out before the payment, which also closes the popup.
  AdsButtonClicked();
  if (const Ref<ApplovionManager> ads = ApplovionManager::Instance()) {
    ads->OnRewardedAdReceivedRewardEventCallback.RemoveAll(*this);
  }
  PayAdReward();
}

void RewardPopup::OnEnable() {
  CoinOfferPopup::OnEnable();
  const Ref<CurrencyManager> rewards = CurrencyManager::Instance();
  _coinText->_text = std::to_string(rewards->CurrentLevelReward());
  // Halves round away from zero: a multiplier of 2.25 gives 22.5, then 23, and is shown as "x
  // 2.3".
  const float tenths = std::round(rewards->CurrentLevelRewardMultiplier() * 10);
  _bonusMultiplierText->_text = fmt::format("x {:.1f}", tenths / 10);
}

void RewardPopup::HandleCancelClick() {
  CurrencyManager::Instance()->ClaimCurrentLevelReward();
  NavigateToNextLevel();
}

void RewardPopup::PayAdReward() {
  CurrencyManager::Instance()->ClaimCurrentLevelAdsReward();
  NavigateToNextLevel();
}

void RewardPopup::NavigateToNextLevel() {
  UI::Instance()->BackWithOptionalEvents();
  const Ref<Level> city = GameManager::Instance()->CurrentLevel();
  if (RemoteConfigGameValueParser::MapEnabled()) {
    city->FocusNextLandShadow();
  } else {
    city->LoadNextLand();
  }
  CameraManager::Instance()->UnpauseCamera();
  // Read only after the step to the next plot. A level of 0 at this point means that the last plot
  // is done.
  if (Saves::CurrentLevel().Value() == 0) EventManager::EmitEvent(events::kClickTapToRestart);
}

void MoneyLackPopup::OnEnable() {
  // A damaged stored value must not turn the ad's reward into a charge.
  _rewardedAdMoney = std::max(0, Preferences().GetInt(stored::kMetaCoinsRewardNotEnough));
  // The amount is set before the ad button is wired, so a grant pays what the label shows. A
  // stored -50 shows as 0 and pays 0.
  CoinOfferPopup::OnEnable();
  _coinText->_text = std::to_string(_rewardedAdMoney);
}

void MoneyLackPopup::PayAdReward() {
  CurrencyService::Instance()->Add(_rewardedAdMoney);
  Back();
}

void MoneyLackPopup::Back() {
  UI::Instance()->BackWithOptionalEvents();
}

void MoneyLackPopupManager::OnCreate() {
  EventManager::StartListening(events::kNotEnoughCurrency, *this, [] {
    platform::LogInfo("lack of money");
    UI::Instance()->OpenWithOptionalEvents(MONEY_LACK_REWARD_POPUP_ID);
  });
}

}  // namespace game
