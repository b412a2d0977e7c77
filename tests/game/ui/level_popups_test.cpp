/*
 * Plays plots in the running game under remote settings that choose the flow after a house, and
 * checks the popups for rewards, missing coins, motivation and breaks. LaunchFlow relaunches with
 * that flow and the payments, PlayPlot finishes a house, and taps by button caption decide how the
 * popup ends. WatchAd and SkipAd cover the two endings of a rewarded ad. The balance, the top
 * panel and the recorded events and reports show the outcome.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/services/placeholder_ads.h"
#include "game/ads/applovion_events.h"
#include "game/ads/applovion_manager.h"
#include "game/core/flow/level.h"
#include "game/economy/currency_service.h"
#include "game/publisher/game/events_analytics.h"
#include "game/ui/popups/coin_popups.h"
#include "panels_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class LevelPopups : public PanelsFixture {
 protected:
  /// The first plot pays 120 and the second 500. `more` holds further members, each followed by a comma.
  void LaunchFlow(const std::string& flow, const std::string& more = {}) {
    RelaunchWith("{" + more + R"("core_flow_onfinish": ")" + flow + R"(", "meta_coins": true,
        "meta_level_completion": [{"LevelID": "LAND_1", "Coins": 120}, {"LevelID": "LAND_2", "Coins": 500}]})");
  }
  // The cast throws when the device carries some other ad service.
  static platform::PlaceholderAds& Ads() { return dynamic_cast<platform::PlaceholderAds&>(Device().Ads()); }
  void WatchAd(std::string_view button) {
    TapOn(button);
    // A failed ASSERT leaves just this helper, so the calling test goes on after it.
    ASSERT_TRUE(Ads().RewardedShowing());
    Ads().FinishRewarded();
    Step(5);
  }
  void SkipAd(std::string_view button) {
    TapOn(button);
    ASSERT_TRUE(Ads().RewardedShowing());
    Ads().CloseRewardedEarly();
    Step(5);
  }

  // Ends with a comma because LaunchFlow puts its own members right after it.
  static constexpr const char* kMotivationDue =
      R"("popup_motivation": true, "popup_motivation_placement": 1, "popup_motivation_title": "Bravo",)";
};

TEST_F(LevelPopups, WithoutTheMapTheRewardIsStillTheFinishedPlots) {
  LaunchFlow("reward_popup", R"("map_enabled": false,)");
  PlayPlot();
  // The next house is already there when the popup opens, so a reward read from the current plot
  // would show 500 instead of 120.
  ASSERT_THAT(Houses(), Contains("LAND_2"));
  EXPECT_THAT(Texts(), IsSupersetOf({"120", "x 1.0"}));
  EXPECT_EQ(Coins(), 0);

  TapOn("Claim");
  StepSeconds(1);
  EXPECT_EQ(Coins(), 120);
  EXPECT_FALSE(UI::IsPopupOpen());
  EXPECT_THAT(Houses(), ElementsAre("LAND_2"));
}

TEST_F(LevelPopups, OneGrantDoublesTheRewardOnceHoweverManyAdsWereSkipped) {
  LaunchFlow("reward_popup", R"("meta_coins_reward_not_enough": 7,)");
  PlayPlot();
  SkipAd("Double it");
  SkipAd("Double it");
  EXPECT_EQ(TopPanel(), panels::kLevelReward);
  EXPECT_EQ(Coins(), 0);

  WatchAd("Double it");
  // Two skipped ads and one watched give 2 x 120 = 240; the skipped ones add nothing.
  EXPECT_EQ(Coins(), 240);
  EXPECT_TRUE(CanPress(StartButton()));

  // Spending 1000 out of 240 fails, and the refusal itself opens the popup for missing coins. Its
  // watched ad adds the configured 7.
  EXPECT_FALSE(CurrencyService::Instance()->TryToReduce(1000));
  Step(2);
  SkipAd("Watch");
  WatchAd("Watch");
  EXPECT_EQ(Coins(), 247);
  EXPECT_FALSE(UI::IsPopupOpen());
}

TEST_F(LevelPopups, ARewardLeftUnclaimedIsPaidPlainlyAtTheNextLaunchOnly) {
  LaunchFlow("reward_popup");
  PlayPlot();
  // The first launch pays the 120 without doubling; the second would show 240 if the pending
  // reward outlived its payment.
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();
    EXPECT_EQ(Coins(), 120);
    EXPECT_FALSE(UI::IsPopupOpen());
  }
}

TEST_F(LevelPopups, ClaimingTheLastRewardStartsTheGameOver) {
  LaunchFlow("reward_popup");
  for (int plot = 0; plot < 5; ++plot) {
    PlayPlot();
    // Holds after the fifth plot too, since the restart waits for the claim.
    EXPECT_EQ(TimesHeard(events::kRestartGame), 0);
    TapOn("Claim");
    StepSeconds(1);
  }
  EXPECT_EQ(TimesHeard(events::kRestartGame), 1);
  EXPECT_EQ(City().Id(), "A");
  // Just the first two plots are listed with coins: 120 + 500, and nothing for the other three.
  EXPECT_EQ(Coins(), 620);
}

TEST_F(LevelPopups, TheAdButtonWakesWhenAnAdHasLoaded) {
  // The running ad keeps the button off. Once it ends, the button wakes without the popup being
  // opened again.
  ApplovionManager::Instance()->ShowReward();
  Open(panels::kMoneyLack);
  EXPECT_FALSE(CanPress(*The<MoneyLackPopup>()._adsButton));
  Ads().FinishRewarded();
  Step(5);
  EXPECT_TRUE(CanPress(*The<MoneyLackPopup>()._adsButton));
  EXPECT_EQ(TopPanel(), panels::kMoneyLack);
}

TEST_F(LevelPopups, WithoutTheAdServiceTheCoinPopupsOfferNoAdAndCloseCleanly) {
  LaunchFlow("reward_popup");
  ApplovionManager::Instance()->GetObject().Destroy();
  Step(2);
  PlayPlot();
  ASSERT_EQ(TopPanel(), panels::kLevelReward);
  EXPECT_FALSE(CanPress(*The<RewardPopup>()._adsButton));
  TapOn("Claim");
  StepSeconds(1);
  EXPECT_EQ(Coins(), 120);

  Open(panels::kMoneyLack);
  EXPECT_FALSE(CanPress(*The<MoneyLackPopup>()._adsButton));
  TapOn("No, thanks");
  EXPECT_FALSE(UI::IsPopupOpen());
}

TEST_F(LevelPopups, TheMoneyLackPopupOpensOverAnotherAndReturnsToIt) {
  Open(panels::kSettings);
  _heard.clear();
  EventManager::EmitEvent(events::kNotEnoughCurrency);
  // All three are heard before a frame passes; the panel itself is checked two frames later.
  EXPECT_THAT(_heard, ElementsAre(events::kNotEnoughCurrency, events::kShowPanelUiFocus, events::kDisableButtons));
  Step(2);
  EXPECT_EQ(TopPanel(), panels::kMoneyLack);
  TapOn("No, thanks");
  EXPECT_EQ(TopPanel(), panels::kSettings);
}

TEST_F(LevelPopups, ARewardedAdIsReportedWithThePlacementOfThePopupOnTop) {
  Object& reporter = Object::Create("Ad analytics");
  // Off while its manager is assigned, so the component wakes with the field set.
  reporter.SetActive(false);
  reporter.Add<ApplovionEvents>()._applovionManager = ApplovionManager::Instance();
  reporter.SetActive(true);
  // Shared with the listener, which may outlive this test body.
  auto placements = std::make_shared<std::vector<EventsAnalytics::Parameters>>();
  EventsAnalytics::Instance()->Sending.Add([placements](const EventsAnalytics::DataBuffer& event) {
    if (event.key == "on_show_reward") placements->push_back(event.value.value());
  });
  Open(panels::kMoneyLack);
  WatchAd("Watch");
  EXPECT_THAT(*placements, ElementsAre(ElementsAre(platform::AnalyticsParameter{"placement", "no_money"})));
}

TEST_F(LevelPopups, ADamagedStoredAdRewardForCoinsTakesNone) {
  // A negative amount counts as 0, so the watched ad leaves 30 and not -470.
  Preferences().SetInt(stored::kMetaCoinsRewardNotEnough, -500);
  CurrencyService::Instance()->Add(30);
  Open(panels::kMoneyLack);
  EXPECT_THAT(Texts(), Contains("0"));
  WatchAd("Watch");
  EXPECT_EQ(Coins(), 30);
}

TEST_F(LevelPopups, TheMotivationPopupTakesThePlaceOfTheLevelCompletePanel) {
  LaunchFlow("popup", kMotivationDue);
  PlayPlot();
  TapOn("Next");
  EXPECT_EQ(TopPanel(), panels::kMotivation);
  EXPECT_THAT(Texts(), Contains("Bravo"));
  // The restart is held back until the motivation popup is closed.
  EXPECT_EQ(TimesHeard(events::kRestartGame), 0);
  TapOn("Continue");
  EXPECT_EQ(TimesHeard(events::kRestartGame), 1);
}

TEST_F(LevelPopups, ClosingTheMotivationPopupKeepsTheProgress) {
  LaunchFlow("next", kMotivationDue);
  PlayPlot();
  TapOn("Continue");
  EXPECT_THAT(_reports, IsSupersetOf({"popup_motivation_shown", "popup_motivation_closed"}));
  EXPECT_TRUE(CanPress(StartButton()));
  Relaunch();
  EXPECT_EQ(City().GetBlueCount(), 1);
}

TEST_F(LevelPopups, TheDemolitionEndsBeforeTheFocusReturns) {
  Open(panels::kDemolitionMotivation);
  _heard.clear();
  TapOn("Continue");
  EXPECT_EQ(_heard.front(), events::kChangeHouseType);
  EXPECT_EQ(TopPanel(), panels::kGameplay);
}

TEST_F(LevelPopups, TheOverlayCountsDownBySeconds) {
  RelaunchWith(R"({"interstitial_overlay_title": "A break"})");
  Open(panels::kPreInterstitial);
  EXPECT_THAT(Texts(), IsSupersetOf({"A break", "2Let’s chill some seconds"}));
  // The text is read before each second passes, so at 0, 1, 2 and 3 seconds; the count stays at 1
  // instead of reaching 0.
  for (const char* count : {"3...", "2...", "1...", "1..."}) {
    EXPECT_THAT(Texts(), Contains(count));
    StepSeconds(1);
  }
}

}  // namespace
}  // namespace test
