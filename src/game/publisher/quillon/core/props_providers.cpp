/*
 * Fills the property holders from the platform's facts, the preference store and a geolocation
 * service. A lookup that may fail, for the advertising id or the location, logs the failure and
 * leaves the property empty or null, so collecting goes on. The installation id is the one value
 * created here, and it is stored so that later launches find it again.
 */
#include "game/publisher/quillon/core/props_providers.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "platform/log.h"
#include "platform/platform.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "game/publisher/quillon/core/json_members.h"
#include "game/publisher/quillon/core/json_values.h"
#include "game/publisher/quillon/core/storage.h"

namespace game {
namespace {

using namespace engine;
using platform::DeviceFacts;
using platform::Json;

/// Only a screen with a side of exactly this many pixels is measured; every other screen is a phone.
constexpr int kTabletSidePixels = 800;
// The diagonal from which a measured screen counts as a tablet.
constexpr float kTabletMinInches = 6.5F;

std::string DrawGuid() {
  constexpr int kByteValues = 256;
  std::array<int, 16> bytes{};
  for (int& byte : bytes) byte = Random().Integer(0, kByteValues);

  // Each hexadecimal digit names a byte: the first three groups are little-endian.
  std::string guid;
  // Bytes 00 to 0f in order would give "03020100-0504-0706-0809-0a0b0c0d0e0f".
  for (const char place : std::string_view("3210-54-76-89-abcdef")) {
    guid += place == '-' ? "-" : fmt::format("{:02x}", bytes.at(std::string_view("0123456789abcdef").find(place)));
  }
  return guid;
}

// A missing member and a null one both give null; an array or an object throws.
Json TextOrNull(const Json& reply, std::string_view name) {
  return OptionalMember(reply, name).is_null() ? Json() : Json(TextMember(reply, name));
}

}  // namespace

void EnvironmentPropsProvider::CollectProps(const DeviceFacts& facts) {
  _appVersion = facts.appVersion;
  CollectDeviceType(facts.screen);
  CollectDeviceVendor(facts);
  CollectOS();
  CollectOSVersion(facts);
}

void EnvironmentPropsProvider::CollectDeviceType(const platform::ScreenFacts& screen) {
  const bool measured = screen.width == kTabletSidePixels || screen.height == kTabletSidePixels;
  // The diagonal: 800 by 1280 pixels at 160 dpi is 5 by 8 inches, about 9.4, a tablet. At 320 dpi
  // it is about 4.7, a phone.
  const float inches =
      std::hypot(static_cast<float>(screen.width) / screen.dpi, static_cast<float>(screen.height) / screen.dpi);
  _deviceType = measured && inches >= kTabletMinInches ? "tablet" : "phone";
}

void DeviceIdsPropsProvider::CollectProps(const DeviceFacts& facts) {
  CollectIdfv(facts);
  CollectIdfm();
  CollectIdfa();
}

const Json& DeviceIdsPropsProvider::Idfa() const {
  // `ToText` gives the empty text for null too, so this covers both an id never collected and one
  // not found.
  if (ToText(_idfa).empty()) CollectIdfa();
  return _idfa;
}

// `Storage` puts its own prefix in front, so "IDFM" lies under "@QUILLON_SDK/DP_IDS/IDFM".
// Changing this text would orphan the stored id, and a new one would be drawn.
std::string DeviceIdsPropsProvider::GetStorageKey(std::string_view key) {
  return fmt::format("DP_IDS/{}", key);
}

void DeviceIdsPropsProvider::CollectIdfa() const {
  _idfa = Storage::GetString(GetStorageKey("IDFA"));
  // A stored id wins, and the device is not asked.
  if (!ToText(_idfa).empty()) return;
  try {
    _idfa = Device().GetDevice().AdvertisingId();
  } catch (const std::exception& failure) {
    // The property stays the empty text, so the next read of `Idfa` tries again.
    platform::LogInfo(failure.what());
  }
}

void DeviceIdsPropsProvider::CollectIdfm() {
  const std::string key = GetStorageKey("IDFM");
  if (Storage::GetString(key).empty()) Storage::SetString(key, DrawGuid());
  _idfm = Storage::GetString(key);
}

GeoPropsProvider::GeoPropsProvider() {
  // Read once, at construction; a later change of the setting goes unnoticed.
  _requestWrapper.SetBaseUrl(Device().GetSettings().geolocationUrl);
}

Task GeoPropsProvider::CollectProps() {
  // Without this an unset address would produce a failed request and a log line at each
  // collecting.
  if (!_requestWrapper.HasAddress()) co_return;
  try {
    const Json reply = co_await _requestWrapper.Get("");
    // The country is assigned first, so it is kept even when the city turns out unusable.
    _country = TextOrNull(reply, "countryCode");
    _city = TextOrNull(reply, "city");
  } catch (const std::exception& failure) {
    platform::LogInfo(failure.what());
  }
}

void LocalePropsProvider::CollectProps(const DeviceFacts& facts) {
  CollectLocaleCode(facts);
  CollectCountryCode(facts);
}

void LocalePropsProvider::CollectLocaleCode(const DeviceFacts& facts) {
  _localeCode = ToLower(facts.language);
}

}  // namespace game
