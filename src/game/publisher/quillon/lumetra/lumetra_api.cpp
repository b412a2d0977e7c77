#include "game/publisher/quillon/lumetra/lumetra_api.h"

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "engine/core/runtime.h"
#include "game/publisher/quillon/core/quillon.h"

namespace game {
namespace {

using namespace engine;
using platform::Json;

/// An object's JSON text without its closing brace, ready for more members.
std::string OpenObject(const Json& object) {
  std::string text = platform::DumpJson(object);
  text.back() = ',';
  return text;
}

/// A name keeps its first place and takes its last value.
Json LatestValues(const UploadQueue& queue) {
  std::vector<std::string_view> names;
  std::unordered_map<std::string_view, std::string_view> values;
  for (const UploadQueue::Record& record : queue.Records()) {
    if (values.insert_or_assign(record.sentName, record.sent).second) names.emplace_back(record.sentName);
  }
  Json latest = Json::object();
  for (const std::string_view name : names) {
    latest[platform::ParseJson(name).get<std::string>()] = platform::ParseJson(values[name]);
  }
  return latest;
}

}  // namespace

LumetraApi::LumetraApi(const std::string& token)
    : _requestWrapper(JsonWebRequestWrapper::WithToken(Device().GetSettings().collectorUrl, "", token)) {}

Task LumetraApi::TryCollectEvents(const UploadQueue& events) const {
  Json head = GetDefaultArgs();
  head["app_version"] = Quillon::DeviceProps().GetAppVersion();
  head["os_version"] = Quillon::DeviceProps().GetOSVersion();

  std::string body = OpenObject(head) + R"("events":[)";
  for (const UploadQueue::Record& record : events.Records()) {
    if (body.back() != '[') body += ',';
    body += record.sent;
  }
  body += "]}";
  return Post("/collector/event", std::move(body));
}

Task LumetraApi::TryCollectUserProps(const UploadQueue& userProps) const {
  const DeviceProps& device = Quillon::DeviceProps();
  Json properties = LatestValues(userProps);
  properties.update({
      {"__app_version__", device.GetAppVersion()},
      {"__device_type__", device.GetDeviceType()},
      {"__device_vendor__", device.GetDeviceVendor()},
      {"__device_country__", device.GetDeviceCountryCode()},
      {"__device_locale__", device.GetDeviceLocaleCode()},
      {"__os_version__", device.GetOSVersion()},
      {"__geo_city__", device.GetCity()},
      {"__geo_country__", device.GetCountry()},
  });

  Json body = GetDefaultArgs();
  body["user_properties"] = std::move(properties);
  return Post("/collector/user-property", platform::DumpJson(body));
}

Json LumetraApi::GetDefaultArgs() {
  const DeviceProps& device = Quillon::DeviceProps();
  return {
      {"platform", device.GetOS()}, {"idfa", device.GetIDFA()},          {"idfv", device.GetIDFV()},
      {"idfm", device.GetIDFM()},   {"appsflyer_uid", device.GetAFID()},
  };
}

Task LumetraApi::Post(std::string path, std::string body) const {
  co_await _requestWrapper.PostText(std::move(path), std::move(body), JsonWebRequestWrapper::kPostTimeout);
}

}  // namespace game
