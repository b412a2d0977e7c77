/*
 * Checks how the remote configuration is fetched, stored, activated and read by the game, with a
 * local peer as the service. A fetch stores a document and its time, activation turns the stored
 * document into values, and the parser supplies a default where a value does not fit. The tests
 * damage one stage at a time and expect the game to start all the same. The clock is moved by
 * hand, since the age of the stored copy decides whether a launch asks the service again.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/preference_store.h"
#include "game/core/events/event_manager.h"
#include "game/publisher/game/default_response.h"
#include "game/publisher/game/quillon_manager.h"
#include "game/publisher/game/remote_config_game_value_parser.h"
#include "game/publisher/game/remote_values.h"
#include "game/publisher/quillon/varion/varion.h"
#include "publisher_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;
using Manner = PeerReply::Manner;

// Past the hour for which a stored copy is fresh, so the next launch has to fetch.
constexpr double kOverAnHour = 3700;

class Configuration : public PublisherFixture {
 protected:
  // Replaces the reply for later fetches; a copy that is already stored stays in use until it
  // becomes stale.
  void Serve(const std::string& colour) {
    _peer.On(kConfigPath, {.body = DocumentJson({ParameterJson("colour", colour)}).dump()});
  }
  std::size_t Fetches() const { return _peer.Requests(kConfigPath).size(); }

  /// What `task` gives once it is done, or else the message that it failed with.
  template <class T>
  std::pair<std::optional<T>, std::string> Finish(TaskOf<T> task) {
    std::pair<std::optional<T>, std::string> outcome;
    // The coroutine writes into a local variable, so the task has to finish within the 0.1 seconds
    // played below. The lambda has no captures, and its parameters live as long as the coroutine
    // does.
    StartAsync(*_runtime, [](TaskOf<T> pending, auto* out) -> Task {
      try {
        out->first = co_await pending;
      } catch (const std::exception& failure) {
        out->second = failure.what();
      }
    }(std::move(task), &outcome));
    Play(0.1F);
    return outcome;
  }

  /// Activates `document` as the stored copy.
  std::pair<std::optional<VarionConfig>, std::string> ActivateStored(const Json& document) {
    // Overwrites the stored document directly, which tests activation without a fetch or the
    // checks made on a reply.
    Device().Preferences().SetString("@QUILLON_SDK/VARION/FC", document.dump());
    return Finish(Varion::Activate());
  }
};

TEST_F(Configuration, WithNoServicesTheGameStartsAtOnceAndQuietlyOnTheDefaults) {
  _settings = {};
  for (int launch = 0; launch < 2; ++launch) {
    Launch();
    EXPECT_LT(GameTime(), 1);
    EXPECT_TRUE(RemoteConfigGameValueParser::MapEnabled());
    Play(30);
    // Makes the second launch start with an outdated copy, which must be as quick and free of
    // warnings as the first.
    _clock->Advance(kOverAnHour);
  }
  EXPECT_THAT(_log.Warnings(), IsEmpty());
}

TEST_F(Configuration, IsFetchedAtMostOnceAnHour) {
  Launch();
  EXPECT_EQ(_peer.Requests(kConfigPath).at(0).target, kConfigPath);
  Serve("blue");
  // Just under an hour, so the launch keeps "green" and sends no request. The 3 seconds added
  // later bring the total to 3601, and "blue" is fetched.
  _clock->Advance(3598);
  Launch();
  EXPECT_EQ(RemoteText("colour"), "green");
  EXPECT_EQ(Fetches(), 1U);

  _clock->Advance(3);
  Launch();
  EXPECT_EQ(RemoteText("colour"), "blue");
}

TEST_F(Configuration, ACopyFetchedAWholeHourAgoIsStillFresh) {
  Launch();
  Serve("blue");
  constexpr std::int64_t kHour = 3'600'000;
  // Age counts in whole seconds. At 3600.999 seconds the copy is still 3600 old and fresh, while
  // at 3601 it is stale and the count of requests rises to 2.
  for (const auto& [age, fetches] : {std::pair(kHour, 1U), {kHour + 999, 1U}, {kHour + 1000, 2U}}) {
    const std::int64_t now = Device().GetClock().UnixMilliseconds();
    Device().Preferences().SetString("@QUILLON_SDK/VARION/FT", std::to_string(now - age));
    EXPECT_TRUE(Finish(Varion::FetchConfig(3600)).first);
    EXPECT_EQ(Fetches(), fetches) << age << " ms old";
  }
}

TEST_F(Configuration, AFetchTimeInTheFutureOrWithoutAUsableCopyIsStale) {
  Launch();
  Serve("blue");
  // Setting the clock back leaves the stored fetch time in the future. Taken as a negative age it
  // would pass for fresh until the clock caught up.
  _clock->SetDate({2024, 1, 1});
  Launch();
  EXPECT_EQ(RemoteText("colour"), "blue");

  Serve("red");
  // This parses as JSON but holds no usable configuration. The fetch time is still recent, so the
  // copy itself must be examined before it is trusted as fresh.
  Device().Preferences().SetString("@QUILLON_SDK/VARION/FC", R"({"remote_config": 1})");
  Launch();
  EXPECT_EQ(RemoteText("colour"), "red");
}

TEST_F(Configuration, TheDefaultStandsInForAnHourAfterAFailedFirstFetch) {
  _peer.On(kConfigPath, {.status = 500});
  Launch();
  // Two errors for one launch: the failed request, and then the lack of a stored copy to fall back
  // on.
  EXPECT_THAT(TakeErrors(), ElementsAre("HTTP status 500", "Config cache is empty"));
  EXPECT_TRUE(RemoteConfigGameValueParser::MapEnabled());

  // Ten minutes later no second request goes out, because the default taken after the failure
  // counts as a fresh copy.
  _clock->Advance(600);
  Launch();
  EXPECT_EQ(Fetches(), 1U);
  EXPECT_TRUE(RemoteConfigGameValueParser::MapEnabled());
}

TEST_F(Configuration, ABadServiceNeverCostsTheStoredCopy) {
  Launch();
  const std::string good = Stored("VARION/FC");
  // A parameter that occurs twice makes the whole document invalid; neither value is preferred.
  const Json twice = DocumentJson({ParameterJson("colour", "a"), ParameterJson("colour", "b")});
  // A flat object with 300,000 members, as a counterpart to the deeply nested list among the
  // replies. The member "end" closes it after the last comma.
  std::string wide = "{";
  for (int i = 0; i < 300'000; ++i) wide += "\"" + std::to_string(i) + "\":0,";
  const std::vector<PeerReply> replies{
      {.status = 500, .body = good},
      {.body = ""},
      {.body = "<html>\xff"},
      {.body = "[]"},
      {.body = R"({"error": "try later"})"},
      {.body = R"({"remote_config": {"parameters": [{"id": 1}]}})"},
      {.body = twice.dump()},
      {.body = std::string(100'000, '[')},
      {.body = wide + "\"end\":0}"},
      {.body = good, .manner = Manner::kCloseEarly},
      {.manner = Manner::kHang},
  };
  for (const PeerReply& reply : replies) {
    SCOPED_TRACE(reply.body.substr(0, 60));
    _peer.On(kConfigPath, reply);
    // The location service gives the same bad reply, so a launch has to cope with both at once.
    _peer.On(kGeoPath, reply);
    _clock->Advance(kOverAnHour);
    Launch();
    EXPECT_EQ(RemoteText("colour"), "green");
    // Compared as text: a rejected reply must not touch the stored document at all, not even to
    // rewrite it.
    EXPECT_EQ(Stored("VARION/FC"), good);
    EXPECT_EQ(TakeErrors().size(), 1U);
  }
}

TEST_F(Configuration, WithNeitherServiceNorCopyNorDefaultTheFetchFails) {
  Launch();
  _peer.On(kConfigPath, {.status = 500});
  // The default would step in for a missing copy, so both have to be removed before the fetch
  // itself can fail.
  Varion::SetDefaultResponse(nullptr);
  Device().Preferences().DeleteKey("@QUILLON_SDK/VARION/FC");
  EXPECT_EQ(Finish(Varion::FetchConfig(QuillonManager::kCacheSeconds)).second, "Config cache is empty");
  EXPECT_THAT(TakeErrors(), ElementsAre("HTTP status 500", "Config cache is empty"));
  EXPECT_EQ(Finish(Varion::Activate()).second, "Config cache is empty");
}

TEST_F(Configuration, AnActivationTakesEveryParameterOrNone) {
  Launch();
  // One parameter without its key is enough to leave the configuration without values. Activation
  // still succeeds, but the valid "colour" beside it is dropped too.
  Json keyless = ParameterJson("size", 2);
  keyless.erase("key");
  const auto partial = ActivateStored(DocumentJson({ParameterJson("colour", "red"), keyless}));
  ASSERT_TRUE(partial.first);
  EXPECT_FALSE(partial.first->HasValue("colour"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"key\"")));

  // A duplicate key is treated more strictly than a missing one: the activation itself fails, and
  // the message names the key.
  EXPECT_THAT(ActivateStored(DocumentJson({ParameterJson("colour", "a"), ParameterJson("colour", "b")})).second,
              HasSubstr("colour"));
  // Without the "remote_config" member there is nothing to activate. The valid document that
  // follows shows that the earlier failures left no lasting state.
  EXPECT_FALSE(ActivateStored({{"experiments", Json::array()}}).first);
  EXPECT_EQ(ActivateStored(DocumentJson({ParameterJson("colour", "red")})).first->GetValue("colour").StringValue(),
            "red");
}

TEST_F(Configuration, DamagedStorageIsLoggedAndStopsNothing) {
  Launch();
  const std::vector<std::string> keys{"@QUILLON_SDK/USER_PROPERTIES", "@QUILLON_SDK/EVENT_COUNTERS",
                                      "@QUILLON_SDK/LUMETRA/ED",      "@QUILLON_SDK/LUMETRA/UP",
                                      "@QUILLON_SDK/VARION/FC",       "@QUILLON_SDK/VARION/SV",
                                      "@QUILLON_SDK/VARION/SE",       "@OV_ANALYTICS/COHORT_DATE"};
  // In turn: text that breaks off, a list in place of an object, a number too large for 64 bits,
  // and a well-formed object with the wrong kind of value inside.
  for (const char* damage : {"{\"a\":", "[1]", "99999999999999999999", R"({"session_started": {"1": []}})"}) {
    SCOPED_TRACE(damage);
    Relaunch();
    // Written between the relaunch and reaching the game, so that the start-up is what reads the
    // damaged values.
    for (const std::string& key : keys) Device().Preferences().SetString(key, damage);
    Device().Preferences().SetString("@QUILLON_SDK/VARION/FT", damage);
    _log.Clear();
    ReachGame();
    Play(5);
    EXPECT_EQ(RemoteText("colour"), "green");
    // One fewer than the number of keys, because not each kind of damage makes each key
    // unreadable.
    EXPECT_THAT(_log.Warnings(), SizeIs(Ge(keys.size() - 1)));
    // With the cohort date lost, counting starts over at day 0.
    EXPECT_EQ(Bodies(kEventPath).back().at("events").back().at("event_params").at("retention_day"), "0");
  }
}

TEST_F(Configuration, AStoredDefaultFollowsTheGameAndOverridesLastOneLaunch) {
  _settings = {};
  Relaunch();
  // Has to come after the relaunch and before the game is reached, since that is when the default
  // is taken up.
  DefaultResponse::AddValues({{"edition", 1}});
  ReachGame();
  EXPECT_EQ(RemoteInteger("edition"), 1);

  Relaunch();
  DefaultResponse::AddValues({{"edition", 2}});
  DefaultResponse::Override({{"map_enabled", false}});
  ReachGame();
  // There is no service here, so the copy stored by the previous launch holds edition 1. The
  // game's newer default must replace it.
  EXPECT_EQ(RemoteInteger("edition"), 2);
  EXPECT_FALSE(RemoteConfigGameValueParser::MapEnabled());

  // The override is not carried over: this launch sets none, and the map is enabled again.
  Launch();
  EXPECT_TRUE(RemoteConfigGameValueParser::MapEnabled());
}

TEST_F(Configuration, AValueOfTheWrongKindGivesWayToItsDefault) {
  // "banana" is no flag and a list is no integer, so both give way to their defaults with a
  // warning. "FALSE" is accepted as false despite its capitals.
  _peer.On(kConfigPath,
           {.body = DocumentJson({ParameterJson("map_enabled", "banana"), ParameterJson("meta_coins", "FALSE"),
                                  ParameterJson("rateus_reward", Json::array())})
                        .dump()});
  DefaultResponse::AddValues({{"rateus_reward", 3}, {"unsent", 1}});
  ReachGame();
  EXPECT_TRUE(RemoteConfigGameValueParser::MapEnabled());
  EXPECT_EQ(RemoteInteger("rateus_reward"), 3);
  EXPECT_EQ(RemoteFlag("meta_coins"), false);
  // A default that the service did not send does not count as a remote value.
  EXPECT_FALSE(HasRemoteValue("unsent"));
  EXPECT_THAT(_log.Warnings(), UnorderedElementsAre(HasSubstr("map_enabled"), HasSubstr("rateus_reward")));
}

TEST_F(Configuration, ARateUsRewardPastItsRangeLeavesTheStoredOne) {
  _peer.On(kConfigPath, {.body = DocumentJson({ParameterJson("rateus_reward", 7)}).dump()});
  Launch();
  EXPECT_EQ(Device().Preferences().GetInt("rateus_reward"), 7);

  // Its low 32 bits would read 5.
  _peer.On(kConfigPath, {.body = DocumentJson({ParameterJson("rateus_reward", 4294967301)}).dump()});
  _clock->Advance(kOverAnHour);
  Launch();
  // Proves that the oversized value was fetched, so the stored 7 remains because it was rejected
  // and not because the launch skipped the service.
  EXPECT_EQ(Fetches(), 2U);
  EXPECT_EQ(Device().Preferences().GetInt("rateus_reward"), 7);
  EXPECT_THAT(_log.Warnings(), Contains(HasSubstr("rateus_reward")));
}

TEST_F(Configuration, AFailingListenerOrAFailingCoreStillLeadsToTheGame) {
  Object::Create("Bus").Add<EventManager>();
  int deliveries = 0;
  // The listener throws on purpose after its checks. The error must be logged, and the game must
  // still open with the fetched values.
  EventManager::StartListening(events::kVarionFetchedConfig, [&](const EventData& data) {
    ++deliveries;
    EXPECT_TRUE(data.Value<VarionConfig>()->HasValue("colour"));
    EXPECT_FALSE(QuillonManager::Instance()->IsFetchVarionconfig());
    throw std::runtime_error("listener");
  });
  ReachGame();
  EXPECT_EQ(deliveries, 1);
  EXPECT_EQ(RemoteText("colour"), "green");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("listener")));

  struct BrokenDevice : FixedDevice {
    platform::DeviceFacts Facts() override { throw std::runtime_error("no facts"); }
  };
  // The device now throws when asked for its facts, so the core cannot initialise. Deleting the
  // preferences as well leaves no stored copy, and the map must be enabled from the defaults
  // alone.
  _device = std::make_shared<BrokenDevice>();
  Device().Preferences().DeleteAll();
  Launch();
  EXPECT_TRUE(RemoteConfigGameValueParser::MapEnabled());
  EXPECT_THAT(TakeErrors(), Contains("Varion require QuillonSdk initialization"));
}

}  // namespace
}  // namespace test
