#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "platform/device.h"
#include "platform/json.h"
#include "support/http_peer.h"
#include "support/runtime_fixture.h"

namespace test {

using platform::Json;

inline constexpr const char* kToken = "secret-token";
inline constexpr const char* kEventPath = "/collector/event";
inline constexpr const char* kPropertyPath = "/collector/user-property";
inline constexpr const char* kConfigPath = "/api/v1.0/config";
inline constexpr const char* kPicksPath = "/api/v1.0/experiment-variant";
inline constexpr const char* kGeoPath = "/geo";

struct FixedDevice : platform::Device {
  platform::DeviceFacts Facts() override { return facts; }
  std::string AdvertisingId() override { return "ad-id"; }

  platform::DeviceFacts facts{.appVersion = "1.10.0",
                              .manufacturer = "Acorn Works",
                              .osRelease = "6.1",
                              .language = "EN",
                              .country = "GB",
                              .uniqueId = "device-id"};
};

/// The real loading scene, with an empty "Game" behind it, against a peer on loopback that plays every service.
class PublisherFixture : public RuntimeFixture {
 protected:
  PublisherFixture();
  void Configure(platform::PlatformOptions& options) override;
  void OnLaunch() override;

  /// Relaunches and steps until the player is in "Game".
  void Launch();
  void ReachGame();
  /// The game's clock stands still while a request is under way.
  void Play(float seconds);

  std::vector<Json> Bodies(const std::string& path) const;
  /// The names of the events in every upload so far.
  std::vector<std::string> UploadedEvents() const;
  /// By the key behind the libraries' prefix.
  static std::string Stored(std::string_view key);

  HttpPeer _peer;
  platform::Settings _settings;
  std::shared_ptr<FixedDevice> _device = std::make_shared<FixedDevice>();
};

/// A parameter of a configuration document; `byCondition` is its array of values by condition.
Json ParameterJson(const std::string& key, const Json& value, const Json& byCondition = Json::array());
Json DocumentJson(const std::vector<Json>& parameters, const std::vector<Json>& conditions = {},
                  const std::vector<Json>& experiments = {});

}  // namespace test
