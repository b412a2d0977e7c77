#pragma once

#include "engine/core/signal.h"
#include "game/ui/panels/base_panel.h"
#include "game/ui/panels/panel_ids.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// A popup that offers coins for a rewarded ad. An ad that is closed early pays nothing and leaves the popup open.
class CoinOfferPopup : public BasePanel {
 public:
  // Set by the scene.
  engine::Ref<engine::Label> _coinText;
  engine::Ref<engine::Button> _cancelButton;
  engine::Ref<engine::Button> _adsButton;

  engine::Signal<> AdsButtonClicked;  ///< The ad has granted its reward.

  virtual void HandleCancelClick() = 0;
  /// Does nothing while no ad is ready.
  void HandleAdsClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  virtual void PayAdReward() = 0;

  void UpdateAdsButton();
  void HandleRewardedAdReceivedReward();
};

/// A finished plot's reward, taken plainly or doubled. Either way the game goes on to the next plot.
class RewardPopup : public CoinOfferPopup {
 public:
  // Set by the scene.
  engine::Ref<engine::Label> _bonusMultiplierText;

  void HandleCancelClick() override;

 private:
  void OnEnable() override;
  void PayAdReward() override;

  /// After the last plot of all, also asks for the restart.
  static void NavigateToNextLevel();
};

class MoneyLackPopup : public CoinOfferPopup {
 public:
  void HandleCancelClick() override { Back(); }

 private:
  void OnEnable() override;
  void PayAdReward() override;

  static void Back();

  int _rewardedAdMoney = 0;
};

/// Opens the money-lack popup whenever a payment falls short.
class MoneyLackPopupManager : public engine::Component {
 public:
  static constexpr int MONEY_LACK_REWARD_POPUP_ID = panels::kMoneyLack;

 private:
  void OnCreate() override;
};

}  // namespace game
