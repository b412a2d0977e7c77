/*
 * Gathers the device properties from one snapshot of platform facts and one network lookup, and
 * flattens them into a single JSON object.
 */
#include "game/publisher/quillon/core/device_props.h"

#include "platform/platform.h"
#include "engine/core/runtime.h"

namespace game {

using namespace engine;

Task DeviceProps::Initialize() {
  const platform::DeviceFacts facts = Device().GetDevice().Facts();
  _environment.CollectProps(facts);
  _locale.CollectProps(facts);
  _device.CollectProps(facts);
  // Last because it waits for the network: the other three groups are already filled while the
  // reply is pending.
  co_await _geo.CollectProps();
}

// Builds a fresh object on each call, and reading the advertising id here may look it up again.
platform::Json DeviceProps::GetPropsDictionary() const {
  return {
      {"app_version", GetAppVersion()},
      {"device_type", GetDeviceType()},
      {"device_vendor", GetDeviceVendor()},
      {"os", GetOS()},
      {"os_version", GetOSVersion()},
      {"idfa", GetIDFA()},
      {"idfv", GetIDFV()},
      {"idfm", GetIDFM()},
      {"afid", GetAFID()},
      {"device_country", GetDeviceCountryCode()},
      {"device_locale", GetDeviceLocaleCode()},
      {"geo_city", GetCity()},
      {"geo_country", GetCountry()},
  };
}

}  // namespace game
