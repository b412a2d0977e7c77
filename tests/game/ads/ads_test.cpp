#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/services/ad_bidding.h"
#include "platform/services/placeholder_ads.h"
#include "game/ads/ads_button_checker.h"
#include "game/ads/applovion_manager.h"
#include "game/ads/interstitials.h"
#include "game/building/framework/build_phase.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/game/events_analytics.h"
#include "scenes/ad_services.h"
#include "support/remote_config.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;
using platform::AdFormat;
using enum platform::AdOutcome;

/// Loads nothing by itself: the test says what happens.
class ScriptedMediation : public platform::PlaceholderAds {
 public:
  // The fixed revenue of 0.25 is what the revenue test looks for in the reports.
  void Say(AdFormat format, platform::AdOutcome outcome) {
    Emit({.format = format, .outcome = outcome, .adUnitId = "unit", .info = {"unit", "INTER", "Network", 0.25}});
  }

  bool IsTablet() const override { return tablet; }
  void Load(AdFormat format, const std::string& /*unit*/) override { loads.push_back(format); }
  bool IsReady(AdFormat /*format*/, const std::string& /*unit*/) const override { return ready; }
  void Show(AdFormat format, const std::string& /*unit*/) override { shows.push_back(format); }
  // Keeps the latest pair only, as "key=value", which is enough to tell a won bid from a failed
  // one.
  void SetBannerLocalExtraParameter(const std::string& /*unit*/, std::string_view key,
                                    std::string_view value) override {
    extra = std::string(key) + "=" + std::string(value);
  }

  bool tablet = false;
  bool ready = false;
  std::vector<AdFormat> loads;
  std::vector<AdFormat> shows;
  std::string extra;
};

// Answers no request by itself: it holds the latest one, and the test calls one of its two
// callbacks. When broken, both starting it and asking whether it has started throw.
class ScriptedBidding : public platform::AdBidding {
 public:
  void Initialize(std::string_view /*appId*/) override { ThrowIfBroken(); }
  void SetAdNetwork(std::string_view /*name*/) override {}
  bool IsInitialized() const override {
    ThrowIfBroken();
    return true;
  }
  void RequestBanner(platform::BannerBidRequest asked) override { request = std::move(asked); }

  bool broken = false;
  platform::BannerBidRequest request;

 private:
  void ThrowIfBroken() const {
    if (broken) throw std::runtime_error("out of order");
  }
};

class Ads : public RuntimeFixture {
 protected:
  // Makes new doubles at each call, so flags such as `tablet` or `broken` must be set after a
  // relaunch and before Start. The typed pointers are kept here because the options see only the
  // platform interfaces.
  void Configure(platform::PlatformOptions& options) override {
    options.ads = _mediation = std::make_shared<ScriptedMediation>();
    options.bidding = _bidding = std::make_shared<ScriptedBidding>();
    options.settings = _settings;
  }

  /// Puts up the ad services under that configuration.
  ApplovionManager& Start(std::string_view remote = "{}") {
    ActivateRemoteConfig(remote);
    // The fixture outlives a relaunch, so reports of the previous launch would otherwise be
    // counted again.
    _sent.clear();
    Object::Create("Analytics").Add<EventsAnalytics>().Sending.Add([this](const auto& event) {
      _sent.push_back(event);
    });
    Object& object = Object::Create("Ads");
    // Kept inactive while the services are added, so that they wake together once the object is
    // complete. The analytics listener is already in place by then and hears their first reports.
    object.SetActive(false);
    scenes::AddAdServices(object);
    object.SetActive(true);
    Step(2);
    return *ApplovionManager::Instance();
  }

  void UseBidding() {
    // The settings are handed over in Configure, so they take effect only through the relaunch
    // that follows.
    _settings = {.biddingAppId = "app", .biddingPhoneSlot = "phone", .biddingTabletSlot = "tablet"};
    Relaunch();
  }

  void Say(AdFormat format, platform::AdOutcome outcome) {
    _mediation->Say(format, outcome);
    Step();
  }

  /// The whole seconds from that outcome to the next load of the format.
  int SecondsToReload(AdFormat format, platform::AdOutcome outcome) {
    _mediation->loads.clear();
    const double start = GameTime();
    Say(format, outcome);
    // The limit of 70 leaves room for the longest expected wait, 64 seconds.
    EXPECT_TRUE(StepUntil([this] { return !_mediation->loads.empty(); }, 70));
    EXPECT_THAT(_mediation->loads, ElementsAre(format));
    // The fraction is cut off, so the frames that pass between outcome and load don't count, and 0
    // means within the first second.
    return static_cast<int>(GameTime() - start);
  }

  /// The "amount" of each report of that name since the last `Start`.
  std::vector<std::string> Amounts(std::string_view event) const {
    std::vector<std::string> amounts;
    for (const EventsAnalytics::DataBuffer& sent : _sent) {
      // Relies on the amount being the first parameter; a report without a value or with no
      // parameters throws and so fails the test.
      if (sent.key == event) amounts.push_back(sent.value.value().at(0).ValueText());
    }
    return amounts;
  }

  platform::Settings _settings;
  std::shared_ptr<ScriptedMediation> _mediation;
  std::shared_ptr<ScriptedBidding> _bidding;
  std::vector<EventsAnalytics::DataBuffer> _sent;
};

TEST_F(Ads, EachFormatRetriesLaterAndLaterUntilALoadSucceeds) {
  Start();
  EXPECT_THAT(_mediation->loads, ElementsAre(AdFormat::kRewarded, AdFormat::kInterstitial));
  for (const AdFormat format : {AdFormat::kRewarded, AdFormat::kInterstitial}) {
    // The wait doubles with each failure and stays at 64 from the sixth on.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(SecondsToReload(format, kLoadFailed), seconds);
    Say(format, kLoaded);
    // Back at 2 rather than 64, because the successful load has reset the count of failures.
    EXPECT_EQ(SecondsToReload(format, kLoadFailed), 2);
    EXPECT_EQ(SecondsToReload(format, kHidden), 0);
    EXPECT_EQ(SecondsToReload(format, kDisplayFailed), 0);
  }
}

TEST_F(Ads, TheBannerWaitsForTheBidWhateverItsAnswer) {
  UseBidding();
  Start().ShowBanner();
  EXPECT_THAT(_bidding->request, FieldsAre(320, 50, "phone", _, _));
  // Nothing may show before the bid is answered, since the answer has to reach the mediation as an
  // extra parameter first.
  EXPECT_FALSE(_mediation->BannerShowing());
  _bidding->request.onSuccess("bid");
  EXPECT_EQ(_mediation->extra, "amazon_ad_response=bid");
  EXPECT_TRUE(_mediation->BannerShowing());

  Relaunch();
  _mediation->tablet = true;
  Start().ShowBanner();
  EXPECT_THAT(_bidding->request, FieldsAre(728, 90, "tablet", _, _));
  _bidding->request.onFailure("no fill");
  EXPECT_EQ(_mediation->extra, "amazon_ad_error=no fill");
  EXPECT_TRUE(_mediation->BannerShowing());
}

TEST_F(Ads, WithoutWorkingBiddingTheBannerComesAtOnce) {
  // The default settings hold no bidding app id, so there is no bid to wait for.
  Start().ShowBanner();
  EXPECT_TRUE(_mediation->BannerShowing());

  UseBidding();
  _bidding->broken = true;
  Start().ShowBanner();
  EXPECT_TRUE(_mediation->BannerShowing());
  // Exactly one report: the failure is logged where bidding starts and doesn't come up again when
  // the banner is shown.
  EXPECT_THAT(TakeErrors(), ElementsAre("Error while initialize AmazonAPSManger: out of order"));
}

TEST_F(Ads, LaterSessionsHaveTimersOfTheirOwnAndBadValuesChangeNothing) {
  constexpr const char* kTimers = R"({"interCooldown": 20, "inter_cooldown_other_sessions": 45,
      "inter_cooldown_after_reward": "soon", "delay_freaze_startup_application_ads": 7, "inter_delay_other_session": null})";
  const ApplovionManager& ads = Start();
  for (const auto& [session, cooldown] : {std::pair(1, 20), {3, 45}}) {
    // Has to precede the activation, which is when the timers are read and the session decides
    // between the two cooldowns.
    Preferences().SetInt(stored::kSessionCounter, session);
    ActivateRemoteConfig(kTimers);
    EXPECT_EQ(ads.Timeout(), cooldown);
    EXPECT_EQ(ads.DelayAfterLaunch(), 7);
    // "soon" is no number, so the default of 30 stays and the key is reported; the null delay
    // leaves 7 in force without a report.
    EXPECT_EQ(ads.AfterRewardTimeout(), 30);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inter_cooldown_after_reward")));
  }
}

TEST_F(Ads, EnoughInterstitialsChangeTheCooldownForGood) {
  const ApplovionManager& ads = Start();
  ActivateRemoteConfig(R"({"interstitial_changer_count_show": 2, "interstitial_changer_new_timeout": 90})");
  Say(AdFormat::kInterstitial, kDisplayed);
  EXPECT_EQ(ads.Timeout(), 30);
  Say(AdFormat::kInterstitial, kDisplayed);
  ActivateRemoteConfig(R"({"interCooldown": 5, "inter_cooldown_after_reward": 5})");
  // Once the second interstitial has brought in 90, the remote 5 for either timer is ignored; the
  // wait after a reward keeps its 30.
  EXPECT_EQ(ads.Timeout(), 90);
  EXPECT_EQ(ads.AfterRewardTimeout(), 30);
}

TEST_F(Ads, FromTheSecondLaunchOnTheChangerTakesItsLaterValues) {
  constexpr const char* kChanger = R"({"interstitial_changer_count_show": 3, "inter_new_count": 1,
      "interstitial_changer_new_timeout": 90, "inter_new_timeout": 45})";
  // One interstitial is short of the 3 that the first launch needs, so 30 stays. The second launch
  // needs just 1 and takes 45; under the first launch's values the two shown by then would still
  // be too few.
  for (const auto& [session, cooldown] : {std::pair(1, 30), {2, 45}}) {
    Relaunch();
    Preferences().SetInt(stored::kSessionCounter, session);
    const ApplovionManager& ads = Start(kChanger);
    Say(AdFormat::kInterstitial, kDisplayed);
    EXPECT_EQ(ads.Timeout(), cooldown) << "launch " << session;
  }
}

TEST_F(Ads, ALaunchAfterEnoughInterstitialsHasTheNewCooldownFromTheStart) {
  // Set before Start, so that the services find the count of 3 already reached when they wake.
  Saves::CountShowedInterstitial().SetValue(3);
  const ApplovionManager& ads =
      Start(R"({"interstitial_changer_count_show": 3, "interstitial_changer_new_timeout": 90})");
  EXPECT_EQ(ads.Timeout(), 90);
  ActivateRemoteConfig(
      R"({"interCooldown": 5, "inter_cooldown_after_reward": 5, "delay_freaze_startup_application_ads": 5})");
  EXPECT_EQ(ads.Timeout(), 90);
  EXPECT_EQ(ads.AfterRewardTimeout(), 30);
  EXPECT_EQ(ads.DelayAfterLaunch(), 30);
}

TEST_F(Ads, ThePlacementsReadTheirSettingsButShowNothing) {
  const auto& placements = Start().GetObject().Get<InterstitialShow>();
  _mediation->ready = true;
  ActivateRemoteConfig(R"({"inter_behaviour": {"OnLevelCompleted": true, "Ingame": true}})");
  auto& phase = Object::Create("Phase").Add<BuildPhase>();
  // A phase that hides interstitials keeps the placements from reading their record, so Behaviour
  // is still empty after the event; the same event without a phase reads it.
  phase._hideInter = true;
  EventManager::EmitEvent(events::kPreInitNextBuildPhase, phase);
  EXPECT_FALSE(placements.Behaviour());
  EventManager::EmitEvent(events::kPreInitNextBuildPhase);
  EXPECT_THAT(placements.Behaviour(), Optional(FieldsAre(true, true)));

  // As for every other remote record, null stands for none.
  ActivateRemoteConfig(R"({"inter_behaviour": null})");
  EventManager::EmitEvent(events::kOnEndBuildManager);
  EXPECT_THAT(TakeErrors(), IsEmpty());

  ActivateRemoteConfig(R"({"inter_behaviour": "{broken", "interstitial_overlay": true})");
  EventManager::EmitEvent(events::kOnEndBuildManager);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_TRUE(placements._interOverlayEnabled);
  // The record read first outlives both the null and the broken one, and the broken one doesn't
  // keep the overlay flag beside it from being read.
  EXPECT_THAT(placements.Behaviour(), Optional(FieldsAre(true, true)));
  EXPECT_THAT(_mediation->shows, IsEmpty());
}

TEST_F(Ads, AButtonIsPaidOnceAndOnlyForAGrantedReward) {
  auto& checker = Object::Create("Button").Add<AdsButtonChecker>();
  int paid = 0;
  const auto click = [&] { checker.OnClickMediation([&paid] { ++paid; }); };
  click();
  // The exchange also sets the count back to 0 for the steps below.
  EXPECT_EQ(std::exchange(paid, 0), 1) << "without an ad service it is free";

  Start();
  click();
  EXPECT_THAT(_mediation->shows, IsEmpty());
  _mediation->ready = true;
  click();
  // The failed display drops the pending payment, so the reward that arrives after it finds
  // nothing to pay.
  Say(AdFormat::kRewarded, kDisplayFailed);
  Say(AdFormat::kRewarded, kRewardReceived);
  EXPECT_EQ(paid, 0);

  click();
  // Closing without a reward cancels the first click. Of the two rewards that follow the second
  // click, one pays and the other finds no click waiting, hence 1 in all.
  Say(AdFormat::kRewarded, kHidden);
  click();
  Say(AdFormat::kRewarded, kRewardReceived);
  Say(AdFormat::kRewarded, kRewardReceived);
  EXPECT_EQ(paid, 1);
}

TEST_F(Ads, RevenueIsReportedTwiceAndOnlyTheFifteenthAndTwentiethInterstitialSpecially) {
  Start();
  // Drops what was reported during the start, so that the indexes below belong to the revenue
  // alone.
  _sent.clear();
  Say(AdFormat::kInterstitial, kRevenuePaid);
  ASSERT_THAT(_sent, SizeIs(2));
  EXPECT_EQ(_sent[0].key, "ad_impression");
  EXPECT_EQ(_sent[0].value, _sent[1].value);
  EXPECT_THAT(*_sent[0].value, AllOf(SizeIs(6), Contains(platform::AnalyticsParameter{"value", 0.25})));

  std::vector<int> special;
  for (int shown = 1; shown <= 25; ++shown) {
    _sent.clear();
    Say(AdFormat::kInterstitial, kDisplayed);
    // An ordinary display sends no more than one report, so a second one marks a special count.
    if (_sent.size() > 1) special.push_back(shown);
  }
  EXPECT_THAT(special, ElementsAre(15, 20));
  EXPECT_EQ(Saves::CountShowedInterstitial().Value(), 25);
  // This counter stops just past the last special count, at 21, while the other goes on to 25.
  EXPECT_EQ(Saves::CountFirstShowedInterstitial().Value(), 21);
}

TEST_F(Ads, InterstitialReportsCarryTheStoredCounts) {
  // The second launch goes on from the first one's stored counts: two loads make 1 and 2, then 3
  // and 4, and one display makes 1, then 2.
  for (const auto& [loaded, shown] :
       {std::pair{std::vector<std::string>{"1", "2"}, std::vector<std::string>{"1"}}, {{"3", "4"}, {"2"}}}) {
    Relaunch();
    Start();
    for (const platform::AdOutcome outcome : {kLoaded, kDisplayed, kHidden, kLoaded}) {
      Say(AdFormat::kInterstitial, outcome);
    }
    EXPECT_EQ(Amounts("inter_loaded"), loaded);
    EXPECT_EQ(Amounts("on_show_inter"), shown);
    EXPECT_EQ(Amounts("inter_shown"), shown);
  }
}

}  // namespace
}  // namespace test
