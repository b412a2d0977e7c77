/*
 * Divides the properties of a device among four holders, each filled by its `CollectProps` and
 * then read through const getters. Three of them take the platform's facts and finish at once,
 * while the geographic one asks a web service and has to be awaited. None reads another, so they
 * can be collected in any order. The getters return references to the fields, which show a new
 * value after the next collecting.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/device.h"
#include "platform/json.h"
#include "engine/async/task.h"
#include "game/publisher/quillon/core/json_web_request_wrapper.h"

namespace game {

// Every property is a JSON text, and null until it is collected.

class EnvironmentPropsProvider {
 public:
  // Assigns all five properties, so a repeated call replaces the earlier values.
  void CollectProps(const platform::DeviceFacts& facts);

  const platform::Json& AppVersion() const { return _appVersion; }
  const platform::Json& DeviceType() const { return _deviceType; }
  const platform::Json& DeviceVendor() const { return _deviceVendor; }
  const platform::Json& OS() const { return _os; }
  const platform::Json& OSVersion() const { return _osVersion; }

 private:
  void CollectDeviceType(const platform::ScreenFacts& screen);
  void CollectDeviceVendor(const platform::DeviceFacts& facts) { _deviceVendor = facts.manufacturer; }
  // A constant: no fact is consulted.
  void CollectOS() { _os = "android"; }
  void CollectOSVersion(const platform::DeviceFacts& facts) { _osVersion = facts.osRelease; }

  platform::Json _appVersion;
  platform::Json _deviceType;
  platform::Json _deviceVendor;
  platform::Json _os;
  platform::Json _osVersion;
};

// Its three ids have different sources: the facts for the idfv, the preference store for the idfm,
// and for the idfa the store first and then the device.
class DeviceIdsPropsProvider {
 public:
  void CollectProps(const platform::DeviceFacts& facts);

  /// The advertising identifier. Every read looks it up again until there is one.
  const platform::Json& Idfa() const;
  /// The device's identifier.
  const platform::Json& Idfv() const { return _idfv; }
  /// The installation's identifier, drawn at its first launch.
  const platform::Json& Idfm() const { return _idfm; }

 private:
  static std::string GetStorageKey(std::string_view key);
  // Const so that the getter can call it; it writes only the mutable field.
  void CollectIdfa() const;
  void CollectIdfv(const platform::DeviceFacts& facts) { _idfv = facts.uniqueId; }
  void CollectIdfm();

  // Mutable because `Idfa` is const and yet refreshes it.
  mutable platform::Json _idfa;
  platform::Json _idfv;
  platform::Json _idfm;
};

// Both properties come from one reply, so a single request fills them.
class GeoPropsProvider {
 public:
  GeoPropsProvider();

  /// Never fails: without an answer both properties stay null.
  engine::Task CollectProps();

  const platform::Json& Country() const { return _country; }
  const platform::Json& City() const { return _city; }

 private:
  platform::Json _country;
  platform::Json _city;
  // Gets its address in the constructor; without one no request is made.
  JsonWebRequestWrapper _requestWrapper;
};

// Language and country are separate facts. The language is put in lower case, while the country
// keeps the letters that the platform gives.
class LocalePropsProvider {
 public:
  void CollectProps(const platform::DeviceFacts& facts);

  const platform::Json& LocaleCode() const { return _localeCode; }
  const platform::Json& CountryCode() const { return _countryCode; }

 private:
  void CollectLocaleCode(const platform::DeviceFacts& facts);
  void CollectCountryCode(const platform::DeviceFacts& facts) { _countryCode = facts.country; }

  platform::Json _localeCode;
  platform::Json _countryCode;
};

}  // namespace game
