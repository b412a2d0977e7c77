/*
 * Runs a launch of the loading scene against a loopback peer that stands in for the remote
 * services, and reads back what was uploaded or stored. The constructor scripts the peer's
 * answers, Configure hands its addresses and the fixed device to the platform, and OnLaunch
 * registers the two scenes. Launch then relaunches and plays frames until "Game" is current. A
 * test that wants another answer during a launch has to set it on _peer beforehand.
 */
#include "publisher_fixture.h"

#include <chrono>
#include <thread>

#include "platform/http.h"
#include "platform/preference_store.h"
#include "engine/scene/scenes.h"
#include "scenes/loading_scene.h"

namespace test {

using namespace engine;

// The URLs are read from _peer while _settings is being initialised, which works because the
// header declares _peer first.
PublisherFixture::PublisherFixture()
    : _settings{.remoteConfigUrl = _peer.Url(),
                .collectorUrl = _peer.Url(),
                .geolocationUrl = _peer.Url(kGeoPath),
                .token = kToken} {
  _peer.On(kGeoPath, {.body = R"({"countryCode": "FR", "city": "Lyon"})"});
  _peer.On(kConfigPath, {.body = DocumentJson({ParameterJson("colour", "green")}).dump()});
  for (const char* path : {kEventPath, kPropertyPath, kPicksPath}) _peer.On(path, {.body = "OK"});
}

void PublisherFixture::Configure(platform::PlatformOptions& options) {
  options.settings = _settings;
  options.device = _device;
}

void PublisherFixture::OnLaunch() {
  Slot<Scenes>().Register("Loading", scenes::BuildLoadingScene);
  Slot<Scenes>().Register("Game", [](Object& /*root*/) {});
}

void PublisherFixture::Launch() {
  Relaunch();
  ReachGame();
}

void PublisherFixture::ReachGame() {
  constexpr double kPatience = 20;
  LoadScene("Loading");
  while (Slot<Scenes>().Current().name != "Game") {
    // A failed ASSERT_LT returns from this function alone, so the test that called Launch still
    // runs on.
    ASSERT_LT(GameTime(), kPatience) << "The launch is stuck";
    Play(kFrameTime);
  }
}

void PublisherFixture::Play(float seconds) {
  // Half a frame is taken off the end so that rounding in the summed frame times can't add a step:
  // Play(kFrameTime) stops once the clock is half a frame further.
  for (const double end = GameTime() + seconds - kFrameTime / 2; GameTime() < end;) {
    Step();
    // The count is read again after each Poll, so a request begun by an answer is waited for too.
    for (platform::HttpClient& http = Device().Http(); http.PendingCount() > 0; http.Poll()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

std::vector<Json> PublisherFixture::Bodies(const std::string& path) const {
  std::vector<Json> bodies;
  for (const PeerRequest& request : _peer.Requests(path)) bodies.push_back(platform::ParseJson(request.body));
  return bodies;
}

std::vector<std::string> PublisherFixture::UploadedEvents() const {
  std::vector<std::string> names;
  for (const Json& body : Bodies(kEventPath)) {
    for (const Json& event : body.at("events")) names.push_back(event.at("event_name"));
  }
  return names;
}

std::string PublisherFixture::Stored(std::string_view key) {
  return Device().Preferences().GetString("@QUILLON_SDK/" + std::string(key));
}

Json ParameterJson(const std::string& key, const Json& value, const Json& byCondition) {
  return {{"id", 1}, {"key", key}, {"value", value}, {"description", nullptr}, {"conditions", byCondition}};
}

Json DocumentJson(const std::vector<Json>& parameters, const std::vector<Json>& conditions,
                  const std::vector<Json>& experiments) {
  return {{"remote_config", {{"parameters", parameters}, {"conditions", conditions}}}, {"experiments", experiments}};
}

}  // namespace test
