/*
 * Follows events and user properties from the game's calls through the stored queues to the
 * requests that a local peer receives. The tests control the clock and the frames, so they can
 * place a call before, during or after an upload and foresee its timestamp. Relaunches keep the
 * stored preferences, which is how the tests show that queued data survives. Several bodies are
 * compared as whole text, so the order of members counts too.
 */
#include <string>
#include <vector>

#include "platform/preference_store.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/quillon/core/quillon.h"
#include "game/publisher/quillon/lumetra/lumetra.h"
#include "publisher_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;
using platform::ParseJson;

// A little more than the 4 seconds between uploads, so playing this long takes in the next one.
constexpr float kGoodPause = 4.2F;

class Collection : public PublisherFixture {
 protected:
  /// Launches and lets the launch's own records go out.
  void LaunchAndDrain() {
    // The session events of the launch would otherwise be mixed with those that a test tracks
    // itself.
    Launch();
    Play(kGoodPause);
  }

  // The opening part that event and property bodies share. It is deliberately left unclosed: the
  // caller appends its own members and the final brace. The install id is read from storage
  // because it is generated and differs between runs.
  static std::string CommonMembers() {
    return R"({"platform":"android","idfa":"ad-id","idfv":"device-id","idfm":")" + Stored("DP_IDS/IDFM") +
           R"(","appsflyer_uid":"",)";
  }
};

TEST_F(Collection, AFirstLaunchDeliversItsSessionAndPropertiesWithTheToken) {
  // 1 January 2021 is a Friday in ISO week 53 of the year before. So the cohort week is 53 while
  // month and year are those of the calendar, 1 and 2021.
  _clock->SetDate({2021, 1, 1, 12});
  LaunchAndDrain();

  const Json events = Bodies(kEventPath).at(0).at("events");
  EXPECT_EQ(events.at(0).at("event_name"), "session_first");
  EXPECT_EQ(events.at(0).at("event_params").dump(),
            R"({"cohort_day":1,"cohort_week":53,"cohort_month":1,"cohort_year":2021,"cohort_date":"2021-01-01",)"
            R"("session_number":"1","retention_day":"0"})");
  EXPECT_EQ(events.at(1).at("event_name"), "session_started");
  EXPECT_EQ(events.at(1).at("event_params").dump(), R"({"session_number":"1","retention_day":"0"})");

  // The first upload carries the time of the session, which is checked by type alone. The second
  // has fixed values and can be compared in full.
  EXPECT_TRUE(Bodies(kPropertyPath).at(0).at("user_properties").at("__last_session__").is_number_integer());
  EXPECT_EQ(_peer.Requests(kPropertyPath).at(1).body,
            CommonMembers() +
                R"("user_properties":{"session_number":"1","cohort_day":1,"cohort_week":53,"cohort_month":1,)"
                R"("cohort_year":2021,"cohort_date":"2021-01-01","retention_day":"0","af_status":"organic",)"
                R"("__app_version__":"1.10.0","__device_type__":"phone","__device_vendor__":"Acorn Works",)"
                R"("__device_country__":"GB","__device_locale__":"en","__os_version__":"6.1",)"
                R"("__geo_city__":"Lyon","__geo_country__":"FR"}})");

  for (const PeerRequest& request : _peer.Requests()) {
    SCOPED_TRACE(request.path);
    EXPECT_EQ(request.method, request.body.empty() ? "GET" : "POST");
    EXPECT_THAT(request.headers,
                IsSupersetOf({Pair("Content-Type", "application/json"), Pair("Accept", "application/json")}));
    // The location lookup goes out without the token, which belongs to the collector's requests
    // alone.
    if (request.path == kGeoPath) {
      EXPECT_FALSE(request.headers.contains("Authorization"));
    } else {
      EXPECT_EQ(request.headers.at("Authorization"), std::string("Bearer ") + kToken);
    }
  }
  // The token must not leak into the log, nor into any stored preference, which the loop below
  // checks key by key.
  EXPECT_THAT(_log.Lines(), Each(Not(HasSubstr(kToken))));
  for (const std::string& key : Device().Preferences().Keys()) {
    EXPECT_THAT(Device().Preferences().GetString(key), Not(HasSubstr(kToken))) << key;
  }
}

TEST_F(Collection, ASecondStartOnlyWarnsAndKeepsTheFirstToken) {
  StartAsync(*_runtime, Quillon::Initialize(kToken));
  // Comes before a frame has passed, while the first start is still pending. It is refused with a
  // warning, and so is the one after completion, with a different text.
  StartAsync(*_runtime, Quillon::Initialize("another"));
  EXPECT_THAT(_log.Warnings(), ElementsAre("Initialization already in progress"));
  EXPECT_FALSE(Quillon::IsInitialized());

  Play(0.1F);
  EXPECT_TRUE(Quillon::IsInitialized());
  StartAsync(*_runtime, Quillon::Initialize("another"));
  EXPECT_THAT(_log.Warnings(), ElementsAre("Initialization already in progress", "SDK already initialized"));
  EXPECT_EQ(Quillon::Token(), kToken);
  // A single location request shows that the refused calls did not run the start-up again.
  EXPECT_EQ(_peer.Requests(kGeoPath).size(), 1U);
}

TEST_F(Collection, ALaterLaunchKeepsTheInstallAndCountsCalendarDays) {
  // From 23:00 on the 12th to 01:00 on the 14th is 26 hours, but two dates apart, so the expected
  // retention day is 2 and not 1.
  _clock->SetDate({2025, 3, 12, 23});
  LaunchAndDrain();
  const std::string install = Stored("DP_IDS/IDFM");
  EXPECT_THAT(install, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // Stored ids win. The install id is not generated anew, and the stored advertising id replaces
  // the "ad-id" that the device reports.
  Device().Preferences().SetString("@QUILLON_SDK/DP_IDS/IDFM", "kept");
  Device().Preferences().SetString("@QUILLON_SDK/DP_IDS/IDFA", "own-ad-id");

  _clock->SetDate({2025, 3, 14, 1});
  LaunchAndDrain();
  const Json body = Bodies(kEventPath).back();
  EXPECT_EQ(body.at("idfm"), "kept");
  EXPECT_EQ(body.at("idfa"), "own-ad-id");
  // A later launch sends its session start alone; "session_first" belongs to the install and is
  // not repeated.
  ASSERT_EQ(body.at("events").size(), 1U);
  EXPECT_EQ(body.at("events").at(0).at("event_params").dump(), R"({"session_number":"2","retention_day":"2"})");
  EXPECT_EQ(Quillon::UserProps().EventCounters().at("session_started"), 2);
}

TEST_F(Collection, EventsOfOneMillisecondAreStoredAndSentInOrder) {
  LaunchAndDrain();
  // No frame is played between the two calls, so both events get this same millisecond.
  const std::string time = std::to_string(_clock->UnixMilliseconds());
  Lumetra::TrackEvent("a\"b", {{"n", 1}});
  Lumetra::TrackEvent("c", nullptr);
  // Long enough for the queue to be saved, and short enough that it has not been uploaded yet.
  Play(0.6F);
  // The store is an object keyed by time, so the second event of the same millisecond gets a "0"
  // in front of its key. Without that it would overwrite the first. The Timestamp member keeps the
  // plain number.
  EXPECT_EQ(Stored("LUMETRA/ED"), "{\"" + time + R"(":{"Name":"a\"b","Params":{"n":1},"Timestamp":)" + time + "},\"0" +
                                      time + R"(":{"Name":"c","Params":null,"Timestamp":)" + time + "}}");

  Play(kGoodPause);
  EXPECT_EQ(_peer.Requests(kEventPath).back().body,
            CommonMembers() + R"("app_version":"1.10.0","os_version":"6.1","events":[)" +
                R"({"event_name":"a\"b","event_params":{"n":1},"event_time_ms":)" + time + "}," +
                R"({"event_name":"c","event_params":null,"event_time_ms":)" + time + "}]}");
  EXPECT_EQ(Stored("LUMETRA/ED"), "{}");

  // With both queues empty, two further pauses must pass without a request.
  const std::size_t requests = _peer.Requests().size();
  Play(2 * kGoodPause);
  EXPECT_EQ(_peer.Requests().size(), requests);
}

TEST_F(Collection, WhatWasQueuedWhileTheCollectorFailedArrivesAfterARelaunch) {
  // In the first launch the collector cannot be reached at all, in the second it answers with
  // status 500. Events must stay queued in both cases.
  _settings.collectorUrl = HttpPeer::DeadUrl();
  Launch();
  Lumetra::TrackEvent("while_down", nullptr);
  Play(10);

  _settings.collectorUrl = _peer.Url();
  _peer.On(kEventPath, {.status = 500});
  LaunchAndDrain();
  // No frame follows before the relaunch, so this event is kept only if it is saved on the way
  // out.
  Lumetra::TrackEvent("at_the_last_moment", nullptr);

  Relaunch();
  // The peer also records uploads that it refused, so those are counted here and skipped in the
  // comparison below.
  const auto refused = static_cast<std::ptrdiff_t>(UploadedEvents().size());
  _peer.On(kEventPath, {});
  ReachGame();
  Play(2 * kGoodPause);
  const std::vector<std::string> all = UploadedEvents();
  // Three launches in their order: the first gives two session events and "while_down", the second
  // its session start and "at_the_last_moment", the third just its session start. Each arrives
  // once.
  EXPECT_THAT(std::vector(all.begin() + refused, all.end()),
              ElementsAre("session_first", "session_started", "while_down", "session_started", "at_the_last_moment",
                          "session_started"));
}

TEST_F(Collection, FailuresLengthenThePauseUpToALimitAndASuccessEndsThat) {
  LaunchAndDrain();
  _peer.On(kPropertyPath, {.status = 503});
  Lumetra::SetUserProperty("mood", "calm");
  Lumetra::TrackEvent("once", nullptr);
  // Measures game time up to the next property request and gives up after 60 seconds, so a stalled
  // queue fails the comparison instead of hanging the test.
  const auto secondsToNextUpload = [this] {
    const double start = GameTime();
    const std::size_t before = _peer.Requests(kPropertyPath).size();
    while (_peer.Requests(kPropertyPath).size() == before && GameTime() < start + 60) Play(0.1F);
    return GameTime() - start;
  };

  // Lines the measurement up with an upload; its own result is a partial pause and is ignored.
  secondsToNextUpload();
  // Each failure adds 4 seconds to the pause, from 8 up to 24, where it stays.
  for (const double pause : {8, 12, 16, 20, 24, 24}) EXPECT_NEAR(secondsToNextUpload(), pause, 0.2);
  // The event path kept working, so failing property uploads must not cause an event to be sent
  // again.
  EXPECT_THAT(UploadedEvents(), Contains("once").Times(1));

  _peer.On(kPropertyPath, {});
  // Recovery is not immediate: the upload that succeeds still waits for the long pause set by the
  // last failure.
  secondsToNextUpload();
  // The reply has not been looked at yet: this one is queued while the upload is in flight.
  Lumetra::SetUserProperty("mood", "glad");
  EXPECT_NEAR(secondsToNextUpload(), 4, 0.2);
  EXPECT_EQ(Bodies(kPropertyPath).back().at("user_properties").at("mood"), "glad");
}

TEST_F(Collection, AnEventRaisedDuringAnUploadWaitsForTheNext) {
  LaunchAndDrain();
  Lumetra::TrackEvent("before", nullptr);
  const std::size_t uploads = _peer.Requests(kEventPath).size();
  while (_peer.Requests(kEventPath).size() == uploads && GameTime() < 60) Play(kFrameTime);
  // The loop above stops within a frame of the request's arrival, so this event is queued before
  // the reply is handled. It must neither be removed together with the uploaded batch nor be sent
  // twice.
  Lumetra::TrackEvent("during", nullptr);
  Play(kGoodPause);
  EXPECT_THAT(UploadedEvents(), ElementsAre("session_first", "session_started", "before", "during"));
}

TEST_F(Collection, AFullQueueKeepsItsNewestAndWarnsOnce) {
  LaunchAndDrain();
  _peer.On(kEventPath, {.status = 500});
  const auto track = [this](int from, int to) {
    for (int i = from; i < to; ++i) {
      // Two milliseconds per event give each its own timestamp, so the keys in the store do not
      // collide.
      _clock->Advance(0.002);
      Lumetra::TrackEvent("tick", {{"n", i}});
    }
  };
  // The queue holds 5000, so 5003 events push out the oldest three, with one warning for all of
  // them.
  track(0, 5003);
  EXPECT_THAT(_log.Warnings(), ElementsAre(HasSubstr("LUMETRA/ED")));
  // Saved while it overflows, and again once a few more have been dropped.
  Play(1);
  // Now 5005 events have been tracked and n from 0 to 4 are gone, which leaves 5 to 5004. The
  // launch below reads the queue back from storage, so it also proves that the later drops were
  // saved.
  track(5003, 5005);

  _peer.On(kEventPath, {});
  Launch();
  const Json events = Bodies(kEventPath).back().at("events");
  ASSERT_EQ(events.size(), 5000U);
  EXPECT_EQ(events.front().at("event_params").at("n"), 5);
  EXPECT_EQ(events.back().at("event_params").at("n"), 5004);
}

TEST_F(Collection, AStreamOfChangesPostponesThePropertiesButNotTheQueue) {
  LaunchAndDrain();
  // The changes come 0.1 seconds apart for a second. Each one restarts the wait before the
  // properties are saved, while the upload queue is saved on its own schedule and already holds
  // the first value.
  for (int i = 0; i < 10; ++i) {
    Lumetra::SetUserProperty("steps", i);
    Play(0.1F);
  }
  EXPECT_THAT(Stored("LUMETRA/UP"), HasSubstr(R"({"Name":"steps","Value":0})"));
  EXPECT_FALSE(ParseJson(Stored("USER_PROPERTIES")).contains("steps"));
  // With the 0.1 from the loop's last pass this makes a quiet 0.25 seconds, after which the latest
  // value, 9, is stored.
  Play(0.15F);
  EXPECT_EQ(ParseJson(Stored("USER_PROPERTIES")).at("steps"), 9);
}

TEST_F(Collection, TheGamesEarlyEventsGoAheadOfItsFirstLateOne) {
  LaunchAndDrain();
  // The first late event releases those that were held back. They go into the queue ahead of it,
  // so the collector sees them in the order in which they were raised.
  EventsAnalytics::Instance()->LevelStarted(1, "LAND_0");
  Play(kGoodPause);
  const Json events = Bodies(kEventPath).back().at("events");
  std::vector<std::string> names;
  for (const Json& event : events) names.push_back(event.at("event_name"));
  // The game shows its banner as soon as "Game" opens.
  ASSERT_THAT(names, ElementsAre("session_first", "on_show_banner", "level_started"));
  // This "session_first" is the game's own, without parameters. The one sent at start-up carries
  // the cohort.
  EXPECT_TRUE(events[0].at("event_params").is_null());
  EXPECT_EQ(events[2].at("event_params").dump(), R"({"house":1,"house_id":"LAND_0"})");
  // Held events are stamped when they are handed over.
  EXPECT_EQ(events[0].at("event_time_ms"), events[2].at("event_time_ms"));
}

TEST_F(Collection, OnlyAScreenWithASideOf800IsMeasuredForATablet) {
  // Across the diagonal, 1280 by 800 is about 9.4 inches at 160 dpi and 4.7 at 320, and 480 by 800
  // at 120 dpi is about 7.8. The last three are between 9 and 12 inches and yet count as phones,
  // because neither side is exactly 800 pixels.
  const std::vector<std::pair<platform::ScreenFacts, std::string>> cases{{{1280, 800, 160}, "tablet"},
                                                                         {{1280, 800, 320}, "phone"},
                                                                         {{800, 1280, 160}, "tablet"},
                                                                         {{480, 800, 120}, "tablet"},
                                                                         // A large tablet, and a desktop window.
                                                                         {{2560, 1600, 320}, "phone"},
                                                                         {{540, 960, 96}, "phone"},
                                                                         {{799, 600, 96}, "phone"}};
  for (const auto& [screen, type] : cases) {
    // The launch reads the device's facts, so each screen needs a launch of its own.
    _device->facts.screen = screen;
    Launch();
    EXPECT_EQ(Quillon::DeviceProps().GetDeviceType(), type)
        << screen.width << "x" << screen.height << " at " << screen.dpi;
  }
}

TEST_F(Collection, TheClientEncodesQueriesAndWantsObjectsBack) {
  JsonWebRequestWrapper client;
  client.SetBaseUrl(_peer.Url());
  EXPECT_THROW(client.AddHeader("Accept", "text/html"), std::invalid_argument);
  // Runs a request to its end and turns the result into text, "failed" for any exception. The
  // inner lambda captures nothing: its coroutine outlives the call, so the request and the pointer
  // are passed as parameters, which the coroutine keeps.
  const auto outcome = [this](TaskOf<Json> request) {
    std::string result;
    StartAsync(*_runtime, [](TaskOf<Json> pending, std::string* out) -> Task {
      try {
        *out = (co_await pending).dump();
      } catch (const std::exception&) {
        *out = "failed";
      }
    }(std::move(request), &result));
    Play(0.1F);
    return result;
  };

  _peer.On("/empty", {});
  _peer.On("/list", {.body = "[1]"});
  // The same reply fails a Get but counts as an empty object for a Post.
  EXPECT_EQ(outcome(client.Get("/empty", {{"a b", "c&d=e"}, {"n", 2.5}})), "failed");
  // Names and values are both encoded: a space becomes %20, "&" becomes %26 and "=" becomes %3D,
  // while the separators between the pairs stay plain.
  EXPECT_EQ(_peer.Requests().back().target, "/empty?a%20b=c%26d%3De&n=2.5");
  EXPECT_EQ(outcome(client.Post("/empty", {{"a", 1}}, 1)), "{}");
  // Valid JSON is not enough; a list in place of an object is refused.
  EXPECT_EQ(outcome(client.Post("/list", {{"a", 1}}, 1)), "failed");
}

}  // namespace
}  // namespace test
