/*
 * Runs the launch from the loading scene to an empty scene named "Game", under different settings,
 * saves and service lists. The fixture registers both scenes, loads the first and notes the key of
 * each analytics event; the tests then step until the current scene is "Game". Settings and the
 * tuning function are fixture members, so a test changes them first and then calls Relaunch to run
 * a launch under them.
 */
#include "scenes/loading_scene.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <gmock/gmock.h>

#include "platform/build_info.h"
#include "platform/http.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/scenes.h"
#include "game/core/launch/loading_scene_manager.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/game/remote_values.h"
#include "support/http_peer.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// The real loading scene, with nothing behind it.
class LoadingSceneTest : public RuntimeFixture {
 protected:
  void Configure(platform::PlatformOptions& options) override { options.settings = _settings; }

  void OnLaunch() override {
    // The tuning runs as soon as the scene is built, before the first step, so the manager starts
    // with the changed values.
    Slot<Scenes>().Register("Loading", [this](Object& root) {
      scenes::BuildLoadingScene(root);
      if (_tuneLaunch) _tuneLaunch(*root.FindInChildren<LoadingSceneManager>());
    });
    Slot<Scenes>().Register("Game", [](Object& /*root*/) {});
    LoadScene("Loading");
    Step();
    // Nothing here empties _sent, so a count taken at the end of a test covers all its launches.
    EventsAnalytics::Instance()->Sending.Add(
        [this](const EventsAnalytics::DataBuffer& event) { _sent.push_back(event.key); });
  }

  /// Game time keeps about the pace of real time while a request is under way.
  bool ReachesGame(float seconds = 1) {
    return StepUntil(
        [] {
          // Steps alone would use up the allowed game time long before a real request could answer
          // or time out. Sleeping 16 ms at each check while one is pending holds the two clocks
          // together.
          if (Device().Http().PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(16));
          return Slot<Scenes>().Current().name == "Game";
        },
        seconds);
  }

  bool IsHeard(platform::AudioDevice& device) {
    constexpr int kAudible = 100;
    Step(2);
    // The first tenth of a second is thrown away, so that sound from before a switch was changed
    // is not taken for sound after it.
    device.Record(0.1F);
    return std::ranges::max(device.Record(0.5F).samples) > kAudible;
  }

  /// The frame, counted from now, in which each service object of the launch was switched on; -1 for never.
  std::vector<int> WakeFrames() {
    // Copied rather than referenced, so the indexes stay good while the steps below carry the
    // launch onwards.
    const auto services = WorldRoot().FindInChildren<LoadingSceneManager>()->_objectsForEnable;
    std::vector<int> woke(services.size(), -1);
    for (int frame = 0; std::ranges::count(woke, -1) > 0 && frame < kPatience; ++frame) {
      // Looked at before the step, so a service that is already on gets frame 0. Only the first
      // sighting is kept, and a service still asleep after kPatience frames stays at -1.
      for (std::size_t i = 0; i < services.size(); ++i) {
        if (woke[i] < 0 && services[i] && services[i]->IsActiveSelf()) woke[i] = frame;
      }
      Step();
    }
    return woke;
  }

  static constexpr int kPatience = 200;

  platform::Settings _settings;
  std::function<void(LoadingSceneManager&)> _tuneLaunch;
  std::vector<std::string> _sent;
};

TEST_F(LoadingSceneTest, WithNoServicesNamedTheGameIsReachedWithinASecondOnTheDefaults) {
  ASSERT_TRUE(ReachesGame());
  EXPECT_EQ(RemoteFlag("map_enabled"), true);
}

TEST_F(LoadingSceneTest, OnlyTheVeryFirstLaunchIsReportedAsTheFirstSession) {
  ASSERT_TRUE(ReachesGame());
  // A stored version unlike the running one makes the second launch look like an update: the
  // version must be rewritten without another "session_first".
  Saves::ApplicationVersion().SetValue("0.9");
  Relaunch();
  ASSERT_TRUE(ReachesGame());
  EXPECT_EQ(Saves::ApplicationVersion().Value(), platform::Version());
  Saves::DeleteAll();
  Relaunch();
  ASSERT_TRUE(ReachesGame());
  EXPECT_EQ(std::ranges::count(_sent, "session_first"), 1);
  // Three launches give 3 although the saves were deleted before the last one. The counter
  // outlives DeleteAll, and the third launch is not reported as a first session.
  EXPECT_EQ(Preferences().GetInt(stored::kSessionCounter), 3);
}

TEST_F(LoadingSceneTest, MusicIsHeardOnAFirstLaunchAndFollowsTheSwitches) {
  const auto device = platform::AudioDevice::OpenLoopback();
  Slot<AudioMixer>().Attach(device);
  ASSERT_TRUE(ReachesGame());
  EXPECT_TRUE(IsHeard(*device));
  Saves::SoundSetting().SetValue(0);
  EXPECT_FALSE(IsHeard(*device));
  Saves::SoundSetting().SetValue(1);
  EXPECT_TRUE(IsHeard(*device));
  Saves::MusicSetting().SetValue(0);
  EXPECT_FALSE(IsHeard(*device));

  // Sound is on and music off at this point, so silence after the relaunch shows that the music
  // switch was kept.
  Relaunch();
  Slot<AudioMixer>().Attach(device);
  ASSERT_TRUE(ReachesGame());
  EXPECT_FALSE(IsHeard(*device));
}

TEST_F(LoadingSceneTest, TheServicesWakeOneAtATimeInTheirOrderAfterTheirFrameWaits) {
  for (const int frameWaits : {0, 2}) {
    _tuneLaunch = [frameWaits](LoadingSceneManager& launch) {
      launch._delayFramesBetweenInitializeComponents = frameWaits;
      launch._delayEnableBetweenEachComponenSeconds = 999;  // Under a millisecond: the next frame.
    };
    Relaunch();
    const std::vector<int> woke = WakeFrames();
    ASSERT_GT(woke.size(), 2U);
    // Checked before the gaps, since a -1 would make the differences below meaningless.
    ASSERT_EQ(std::ranges::count(woke, -1), 0) << frameWaits;
    for (std::size_t i = 1; i < woke.size(); ++i) {
      // Even with no frame waits two services never share a frame: a wait of 0 gives a gap of 1,
      // and a wait of 2 gives a gap of 2.
      EXPECT_EQ(woke[i] - woke[i - 1], std::max(frameWaits, 1)) << "service " << i << " after " << frameWaits;
    }
    EXPECT_TRUE(ReachesGame());
  }
}

TEST_F(LoadingSceneTest, AStepThatFailsIsLoggedAndThePlayerStillArrives) {
  // Taken by reference, because the null entry has to go into the manager's own list. At the
  // front, it is met before the real services.
  auto& services = WorldRoot().FindInChildren<LoadingSceneManager>()->_objectsForEnable;
  services.insert(services.begin(), nullptr);
  ASSERT_TRUE(ReachesGame());
  EXPECT_EQ(TakeErrors().size(), 1U);
  EXPECT_EQ(Preferences().GetInt(stored::kSessionCounter), 1);
}

TEST_F(LoadingSceneTest, ServicesThatHangDoNotKeepThePlayerOut) {
  HttpPeer peer;
  peer.On("/api/v1.0/config", {.manner = PeerReply::Manner::kHang});
  peer.On("/where", {.manner = PeerReply::Manner::kHang});
  _settings = {
      .remoteConfigUrl = peer.Url(), .collectorUrl = HttpPeer::DeadUrl(), .geolocationUrl = peer.Url("/where")};
  Relaunch();
  // Allows 20 seconds instead of the usual one, as the launch has to give up on requests that get
  // no answer.
  ASSERT_TRUE(ReachesGame(20));
  // Shows that the config was really asked for; a launch that skipped the request would pass the
  // other checks as well.
  EXPECT_FALSE(peer.Requests("/api/v1.0/config").empty());
  EXPECT_EQ(RemoteFlag("map_enabled"), true);
  TakeErrors();
}

}  // namespace
}  // namespace test
