/*
 * Follows coins from the remote configuration to the stored balance, the counter on screen and the
 * rewards for a finished plot. The currency service owns the balance, stores it and announces
 * changes, the bar displays them, and the currency manager works out rewards from the remote
 * tables. A stored balance takes precedence over the remote starting amount, so cases that play
 * several rounds clear the preferences first.
 */
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/stored_keys.h"
#include "game/economy/currency_bar.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_service.h"
#include "game/ui/panels/ui.h"
#include "support/city_fixture.h"
#include "support/remote_config.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

// The phase table is a list written as text inside the JSON, which is accepted like a plain list.
// It names wall_2 twice, and the first entry, 25, is the one paid.
constexpr const char* kRewards =
    R"({"meta_coins": true, "meta_coins_phases": true, "core_flow_onfinish": "reward_popup",
  "meta_level_completion": [{"LevelID": "LAND_1", "Coins": 999, "CoinsPhases": 100}],
  "meta_phase_completion": "[{\"PhaseID\":\"wall_2\",\"Coins\":25},{\"PhaseID\":\"wall_2\",\"Coins\":7}]"})";

using BalanceTest = RuntimeFixture;

TEST_F(BalanceTest, AStoredBalanceIsKeptEvenIfNoConfigurationArrives) {
  Preferences().SetInt(CurrencyService::BALANCE_KEY, 40);
  Object::Create("Bus").Add<EventManager>();
  // The configuration is never activated here, so the service has to load and store the balance
  // without waiting for it: 40 + 2 = 42.
  Object::Create("Coins").Add<CurrencyService>().Add(2);
  EXPECT_EQ(Preferences().GetInt(CurrencyService::BALANCE_KEY), 42);
}

TEST_F(BalanceTest, WithNothingStoredItStartsFromTheRemoteAmountAndStoresNothingUntilItChanges) {
  // Without a remote amount the balance is 100000. A fractional one loses its fraction, so 250.9
  // becomes 250.
  for (const auto& [remote, balance] : {std::pair("{}", 100000), {R"({"meta_coins_onstart": 250.9})", 250}}) {
    Relaunch();
    Object::Create("Bus").Add<EventManager>();
    const auto& coins = Object::Create("Coins").Add<CurrencyService>();
    ActivateRemoteConfig(remote);
    EXPECT_EQ(coins.Balance(), balance);
    EXPECT_FALSE(Preferences().HasKey(CurrencyService::BALANCE_KEY));
  }
}

class CoinsTest : public CityFixture {
 protected:
  // The bar is inactive while coins are switched off, so the search has to cover inactive objects
  // too.
  static CurrencyBar& Bar() { return *WorldRoot().FindInChildren<CurrencyBar>(Search::kIncludeInactive); }
};

TEST_F(CoinsTest, OnlyWhatIsHeldCanBePaid) {
  RelaunchWith(R"({"meta_coins_onstart": 250.9})");
  CurrencyService& coins = *CurrencyService::Instance();
  int shortages = 0;
  EventManager::StartListening(events::kNotEnoughCurrency, coins, [&] { ++shortages; });
  int missing = 0;
  EXPECT_FALSE(coins.TryToReduce(253, missing));
  EXPECT_EQ(missing, 3);
  // A negative price is refused without announcing a shortage, which is why the count below stays
  // at 1.
  EXPECT_FALSE(coins.TryToReduce(-5));
  EXPECT_TRUE(coins.TryToReduce(250));
  EXPECT_EQ(shortages, 1);

  Relaunch();
  // A stored zero counts as a balance, so a player who has spent everything doesn't get the
  // starting amount again.
  EXPECT_EQ(Coins(), 0);
  // The second addition would overflow an int, so the balance stops at the largest value.
  for (int i = 0; i < 2; ++i) CurrencyService::Instance()->Add(std::numeric_limits<int>::max() - 1);
  EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
}

TEST_F(CoinsTest, PaidItemsAndAnAdRaiseThePlotsRewardWhichIsPaidOnce) {
  for (const bool withAd : {false, true}) {
    Preferences().DeleteAll();
    RelaunchWith(kRewards);
    CurrencyManager& rewards = *CurrencyManager::Instance();
    // The flag tells whether the item was free, so one of the three is paid, and that raises the
    // reward.
    for (const bool free : {true, false, true}) rewards.ReportClaimedItem(free);
    PlayPlot();
    EXPECT_EQ(Coins(), 25);
    // Claimed twice to show that the second claim pays nothing.
    for (int i = 0; i < 2; ++i) withAd ? rewards.ClaimCurrentLevelAdsReward() : rewards.ClaimCurrentLevelReward();
    Relaunch();
    // The reward of 100 grows to 116 through the paid item. With the ad it is 233, one more than
    // twice 116, so it is not worked out from the already rounded amount. The 25 comes from the
    // phase.
    EXPECT_EQ(Coins(), 25 + (withAd ? 233 : 116));
    EXPECT_EQ(CurrencyManager::CalculateLevelRewardMultiplier(), 1);
  }
}

TEST_F(CoinsTest, AListThatDoesNotParseIsEmptyAndTheOthersAreStillRead) {
  RelaunchWith(R"({"meta_coins": true, "meta_level_completion": [{"LevelID": "LAND_1", "Coins": "many"}],
    "meta_phases_price": [{"ID": "DOOR", "Entries": [{"Type": 1, "ItemId": "oak", "Cost": 30}]}]})");
  EXPECT_EQ(TakeErrors().size(), 1);
  PlayPlot();
  // One bad value, "many", voids the whole list of plot rewards, so nothing is paid, while the
  // price list is still read.
  EXPECT_EQ(Coins(), 0);
  const PhaseOffer offer = CurrencyManager::Instance()->PhaseOfferPlacements().at(0).Entries.at(0);
  EXPECT_EQ(offer.Type, PhaseOfferAccessType::COIN);
  EXPECT_EQ(offer.Cost, 30);
}

TEST_F(CoinsTest, TheCounterShowsAChangeForAMomentAndOpensTheMoneyPopup) {
  EXPECT_FALSE(Bar().IsLive()) << "coins are off";
  RelaunchWith(kRewards);
  CurrencyService::Instance()->Add(25);
  StepSeconds(0.5F);
  EXPECT_EQ(Bar()._balanceText->_text, "25");
  EXPECT_EQ(Bar()._diffText->_text, "<sprite=0> + 25");
  EXPECT_EQ(Bar()._canvasGroup->_alpha, 1);
  // Two seconds after the change it has faded, though the new balance stays.
  StepSeconds(1.5F);
  EXPECT_EQ(Bar()._canvasGroup->_alpha, 0);

  ASSERT_TRUE(CurrencyService::Instance()->TryToReduce(10));
  Step();
  EXPECT_EQ(Bar()._balanceText->_text, "15");
  EXPECT_EQ(Bar()._diffText->_text, "<sprite=0> - 10");

  Click(*Bar()._moneyPopup);
  EXPECT_EQ(UI::Instance()->CurrentPanelId(), panels::kMoneyLack);
  // The popup it opened now keeps the button out of reach.
  EXPECT_FALSE(CanPress(*Bar()._moneyPopup));
}

TEST_F(CoinsTest, ThePlotsRewardAndThePhasesRewardsFollowTheirSwitches) {
  constexpr const char* kTables = R"("meta_level_completion": [{"LevelID": "LAND_1", "Coins": 999, "CoinsPhases": 100}],
    "meta_phase_completion": [{"PhaseID": "wall_2", "Coins": 25}])";
  // With phase rewards on, the plot pays the smaller 100 plus 25 for wall_2. With them off it pays
  // 999 and nothing for phases. Without coins the phase switch has no effect.
  for (const auto& [switches, earned] : {std::pair(R"("meta_coins": true, "meta_coins_phases": true)", 125),
                                         {R"("meta_coins": true, "meta_coins_phases": false)", 999},
                                         {R"("meta_coins": false, "meta_coins_phases": true)", 0}}) {
    Preferences().DeleteAll();
    RelaunchWith(std::string("{") + switches + ", " + kTables + "}");
    PlayPlot();
    EXPECT_EQ(Coins(), earned) << switches;
    EXPECT_EQ(Bar().IsLive(), earned > 0);
  }
  EXPECT_EQ(CurrencyManager::Instance()->CurrentLevelReward(), 0);
}

TEST_F(CoinsTest, AddingNothingIsStoredAndAnnouncedAndHidesTheChangeAtOnce) {
  RelaunchWith(kRewards);
  std::vector<int> added;
  Object& ear = Object::Create("Ear");
  EventManager::StartListening(events::kCurrencyAdd, ear, [&](const EventData& data) {
    added.push_back(data.Value<CurrencyService::CurrencyAddData>()->Value);
  });
  CurrencyService::Instance()->Add(25);
  StepSeconds(0.5F);
  ASSERT_EQ(Bar()._canvasGroup->_alpha, 1);
  // The key is removed so that finding 25 again proves that adding zero writes the balance.
  Preferences().DeleteKey(CurrencyService::BALANCE_KEY);
  CurrencyService::Instance()->Add(0);
  EXPECT_EQ(Bar()._canvasGroup->_alpha, 0);
  EXPECT_EQ(Preferences().GetInt(CurrencyService::BALANCE_KEY, -1), 25);
  EXPECT_THAT(added, testing::ElementsAre(25, 0));
  ear.Destroy();
}

}  // namespace
}  // namespace test
