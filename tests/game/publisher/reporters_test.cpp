/*
 * Checks what the game reports to its analytics, advertising revenue and attribution services. The
 * Facade tests call EventsAnalytics directly and compare the events that its Sending signal passes
 * on, flattened to text. The AdRevenue tests emit advertisement outcomes and expect calls on a
 * mocked analytics service. The Attribution tests play the service's callbacks by hand and read
 * the user properties that result, with a cached answer carried over between launches.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/json.h"
#include "platform/services/attribution.h"
#include "platform/services/placeholder_ads.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/game/fire_base_manager.h"
#include "game/publisher/game/tracking_consent.h"
#include "game/publisher/orvelle/apps_flyer_analytics_module.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;
using platform::Json;

class Facade : public RuntimeFixture {
 protected:
  void Configure(platform::PlatformOptions& options) override { options.developer = true; }
  void OnLaunch() override {
    // An event is recorded as its key followed by " name=value" for each parameter. One without a
    // parameter list leaves just the key, as value_or supplies an empty list.
    Object::Create("Analytics").Add<EventsAnalytics>().Sending.Add([this](const EventsAnalytics::DataBuffer& event) {
      _sent.push_back(event.key);
      for (const auto& parameter : event.value.value_or(EventsAnalytics::Parameters())) {
        _sent.back() += " " + parameter.name + "=" + parameter.ValueText();
      }
    });
  }
  static EventsAnalytics& Events() { return *EventsAnalytics::Instance(); }

  std::vector<std::string> _sent;
};

TEST_F(Facade, APhaseStartIsReportedOncePerHouseButFarmingAndEndsAlways) {
  // The filter compares with the last start alone rather than with a history: of 5, 5, 6, 5 the
  // second is dropped, but the last 5 is sent again because 6 came between.
  for (const int house : {5, 5, 6, 5}) Events().PhaseStarted(house, TypeEventID::EXTERIOR_SELECT);
  // Farming starts skip the filter, so both are sent. They don't replace the remembered phase
  // either, which is why the start for house 5 that follows is dropped as a repeat.
  Events().PhaseStarted(9, FarmingTypeEventID::FARMING_BRICKS);
  Events().PhaseStarted(9, FarmingTypeEventID::FARMING_BRICKS);
  Events().PhaseStarted(5, TypeEventID::EXTERIOR_SELECT);
  Events().PhaseFinished(5, TypeEventID::WINDOW_DUST_2);
  // The number 33 has no known identity, so an error is logged and no event is sent.
  Events().PhaseFinished(5, static_cast<TypeEventID>(33));
  // The filter knows a phase by its identity's name, and hears of a house even when the identity is unknown.
  EXPECT_TRUE(Events().AlreadyLogged(5, "exterior_select"));
  // The unknown phase sends nothing, but house 6 now replaces house 5 in the filter, so the next
  // start for house 5 is sent once more.
  Events().PhaseStarted(6, static_cast<TypeEventID>(40));
  Events().PhaseStarted(5, TypeEventID::EXTERIOR_SELECT);
  EXPECT_THAT(
      _sent,
      ElementsAre("phase_started level=5 phase_id=window_select", "phase_started level=6 phase_id=window_select",
                  "phase_started level=5 phase_id=window_select", "phase_started level=9 phase_id=farming_bricks",
                  "phase_started level=9 phase_id=farming_bricks", "phase_finished level=5 phase_id=window_dust_2",
                  "phase_started level=5 phase_id=window_select"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Not find key event ID", "Not find key event ID"));
}

// Arguments can decide the event's name as well as its parameters: completing level 2 gives
// "level_2_completed", and an amount of "15" gives "on_inter_show_15". A completed count of 1
// sends nothing, and a sound setting of 2 is reported as "on".
TEST_F(Facade, SendersSkipRepeatsAndBuildTheirNames) {
  for (const int house : {3, 3, 4}) Events().LevelStarted(house, "L");
  Events().LevelNCompleted("LAND_1", 1);
  Events().LevelNCompleted("LAND_2", 2);
  Events().PhaseXFinished(10);
  Events().SwitchSound(2);
  Events().OnShowFirstInter("15");
  Events().FarmingFinished(FarmingTypePhase::CLAY, FarmingType::FARMING_BRICKS, "2");
  EXPECT_THAT(_sent,
              ElementsAre("level_started house=3 house_id=L", "level_started house=4 house_id=L",
                          "level_2_completed level=LAND_2", "phase_10_finished", "switch_sound value=on",
                          "on_inter_show_15 amount=15", "farming_finished type=farming_bricks phase_id=clay level=2"));
}

TEST_F(Facade, TheFirstOneStaysAndEchoesALineForEachParameter) {
  const engine::Ref<Object> second = Object::Create("Second");
  second->Add<EventsAnalytics>();
  // Adding a second EventsAnalytics destroys the object it was added to, so the reference tests
  // false while Instance() still gives the first one.
  EXPECT_FALSE(second);

  _log.Clear();
  Events().MapShown();
  Events().LevelCompleted(2, "LAND_1");
  // An empty parameter list leaves no line in the log, whereas map_shown, which has no parameters
  // to print, still leaves its name.
  Events().OnAdImpression({});
  EXPECT_THAT(_log.Lines(), ElementsAre("LogEvent: map_shown", "LogEvent: level_completed key: house value: 2",
                                        "LogEvent: level_completed key: house_id value: LAND_1"));
}

TEST_F(Facade, OnlyAClearConsentAnswerIsReported) {
  auto& prompt = Object::Create("Consent").Add<AppTrackingTransparencyManager>();
  prompt.GetObject().Add<ATTManager>()._appTrackingTransparencyManager = prompt;
  Step();
  using enum platform::ConsentStatus;
  // kRestricted sends nothing, kDenied sends false and kAuthorized sends true. The "shop" passed
  // here doesn't reach the event, whose place is app_start.
  for (const auto status : {kRestricted, kDenied, kAuthorized}) prompt.OnAppTrackingChanged(status, "shop");
  EXPECT_THAT(_sent,
              ElementsAre("show_att permission=false place=app_start", "show_att permission=true place=app_start"));
}

class AdRevenue : public RuntimeFixture {
 protected:
  // The using declaration makes Emit callable from the fixture. Revenue returns 0.25 while the
  // emitted info carries a 9, so the expected value shows which of the two is reported.
  struct PayingAds : platform::PlaceholderAds {
    using AdMediation::Emit;
    std::string Name() const override { return "mediator"; }
    double Revenue(const std::string& /*unit*/) const override { return 0.25; }
  };
  struct Recorder : platform::MobileAnalytics {
    MOCK_METHOD(void, CheckDependencies, (std::function<void(const platform::DependencyStatus&)>), (override));
    MOCK_METHOD(void, StartDefaultApp, (), (override));
    MOCK_METHOD(void, LogEvent, (std::string_view, const EventsAnalytics::Parameters&), (override));
  };

  void Configure(platform::PlatformOptions& options) override {
    options.ads = _ads;
    options.analytics = _analytics;
  }
  void Happen(platform::AdOutcome outcome) {
    _ads->Emit({.outcome = outcome, .adUnitId = "unit", .info = {"unit", "BANNER", "network", 9}});
    Step();
  }

  std::shared_ptr<PayingAds> _ads = std::make_shared<PayingAds>();
  // NiceMock silences calls that have no expectation, but once LogEvent has expectations, a call
  // that fits none of them still fails the test.
  std::shared_ptr<Recorder> _analytics = std::make_shared<NiceMock<Recorder>>();
};

TEST_F(AdRevenue, GivesTwoImpressionsWhileTheReporterIsEnabled) {
  const EventsAnalytics::Parameters expected{
      {"ad_platform", "mediator"}, {"ad_source", "network"}, {"ad_unit_name", "unit"},
      {"ad_format", "BANNER"},     {"value", 0.25},          {"currency", "USD"}};
  // Both expectations stand for exactly one call, in this order. An impression sent for
  // kDisplayed, or after the reporter was disabled, would be one call too many and fail the test.
  const InSequence inOrder;
  EXPECT_CALL(*_analytics, LogEvent(Eq("custom_ad_impression"), expected));
  EXPECT_CALL(*_analytics, LogEvent(Eq("ad_impression"), expected));

  auto& reporter = Object::Create("Revenue").Add<FireBaseManager>();
  Happen(platform::AdOutcome::kDisplayed);
  Happen(platform::AdOutcome::kRevenuePaid);
  reporter.SetEnabled(false);
  Happen(platform::AdOutcome::kRevenuePaid);
}

struct ScriptedAttribution : platform::Attribution {
  // Keeps the callbacks so that a test can play the service's answers itself. Each Initialize
  // replaces them, so a test reads them from the service again after a relaunch.
  void Initialize(std::string_view /*key*/, std::string_view /*app*/, platform::AttributionCallbacks given) override {
    callbacks = std::move(given);
  }
  void StartTracking() override {}
  void SendEvent(std::string_view name, const Values& values) override { sent.emplace_back(name, values); }
  std::string UserId() const override { return {}; }

  platform::AttributionCallbacks callbacks;
  std::vector<std::pair<std::string, Values>> sent;
};

class Attribution : public RuntimeFixture {
 protected:
  struct Properties : Entity, IUserPropsTracker {
    void SetUserProperty(const std::string& name, const Json& value) override { values[name] = value; }

    Json values;
  };

  void Configure(platform::PlatformOptions& options) override { options.attribution = _service; }
  void OnLaunch() override {
    Analytics::RegisterAnalyticsModule(Slot<Properties>());
    // The nested list permits the event "started" in the group "session", which reaches the
    // service as "session_started".
    Slot<AppsFlyerAnalyticsModule>().Initialize("app", "key", {{{"session", {{"started"}}}}}, 0);
  }

  std::string FilledProperties() {
    const Routine filling = StartAsync(*_runtime, Slot<AppsFlyerAnalyticsModule>().FillAttribution(8));
    // The limit is slightly longer than the 8 seconds given to FillAttribution, so that its own
    // timeout can end the routine before StepUntil gives up.
    EXPECT_TRUE(StepUntil([&] { return !filling.IsRunning(); }, 8.3F));
    return Slot<Properties>().values.dump();
  }

  std::shared_ptr<ScriptedAttribution> _service = std::make_shared<ScriptedAttribution>();
};

TEST_F(Attribution, ALateAnswerIsKeptForALaunchThatGetsAFailure) {
  EXPECT_EQ(FilledProperties(), R"({"af_status":"NotFetchedByTimeout"})");
  EXPECT_GT(GameTime(), 8);
  // This answer comes after the timeout, so it can't change the properties already set, but it is
  // cached for later launches.
  _service->callbacks.onAppOpenAttribution(R"({"af_status": "Non-organic", "media_source": "radio", "other": 1})");

  Relaunch();
  _service->callbacks.onConversionData("garbage");
  // The unreadable answer makes the module fall back on the cached one. "media_source" gains the
  // prefix "af_", "af_status" keeps its name and "other" is dropped.
  EXPECT_EQ(FilledProperties(), R"({"af_status":"Non-organic","af_media_source":"radio"})");

  // With the cache made unreadable too, a reported failure ends in the same status as a timeout.
  // Just the warning tells the reason.
  Preferences().SetString("AF_ATTRIBUTION_CACHE", "{");
  Relaunch();
  _service->callbacks.onConversionDataFailed("offline");
  EXPECT_EQ(FilledProperties(), R"({"af_status":"NotFetchedByTimeout"})");
  EXPECT_THAT(_log.Warnings(), Contains("Attribution not fetched: offline"));
}

TEST_F(Attribution, GetsOnlyPermittedEventsWithTextValues) {
  Analytics::Initialize();
  // Numbers reach the service as text, so the session number is "1" and not 1.
  EXPECT_THAT(_service->sent, ElementsAre(Pair("session_started",
                                               ElementsAre(Pair("session_number", "1"), Pair("retention_day", "0")))));
}

}  // namespace
}  // namespace test
