#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/publisher/quillon/core/props_providers.h"

namespace game {

/// Facts about the device and the installation, collected once per launch. Each is a JSON text, or null when unknown.
class DeviceProps {
 public:
  engine::Task Initialize();
  void SetAppsFlyerIdGetter(std::function<std::string()> getter) { _appsFlyerIdGetter = std::move(getter); }

  const platform::Json& GetAppVersion() const { return _environment.AppVersion(); }
  const platform::Json& GetDeviceType() const { return _environment.DeviceType(); }
  const platform::Json& GetDeviceVendor() const { return _environment.DeviceVendor(); }
  const platform::Json& GetOS() const { return _environment.OS(); }
  const platform::Json& GetOSVersion() const { return _environment.OSVersion(); }
  const platform::Json& GetIDFA() const { return _device.Idfa(); }
  const platform::Json& GetIDFV() const { return _device.Idfv(); }
  const platform::Json& GetIDFM() const { return _device.Idfm(); }
  /// The attribution service's user id, or the empty text.
  std::string GetAFID() const { return _appsFlyerIdGetter ? _appsFlyerIdGetter() : std::string(); }
  const platform::Json& GetCountry() const { return _geo.Country(); }
  const platform::Json& GetCity() const { return _geo.City(); }
  const platform::Json& GetDeviceCountryCode() const { return _locale.CountryCode(); }
  const platform::Json& GetDeviceLocaleCode() const { return _locale.LocaleCode(); }

  /// All of them, under the names that segments test.
  platform::Json GetPropsDictionary() const;

 private:
  std::function<std::string()> _appsFlyerIdGetter;
  EnvironmentPropsProvider _environment;
  DeviceIdsPropsProvider _device;
  GeoPropsProvider _geo;
  LocalePropsProvider _locale;
};

}  // namespace game
