/*
 * Fills `Settings` from one JSON file by walking a table that pairs a member's name with the field
 * it sets. The same walk collects the names for the final `AllowOnly`, so the table is the one
 * list of text settings to maintain; the list of reachability addresses is read apart from it.
 */
#include "platform/settings.h"

#include <array>
#include <string_view>

#include "platform/content_node.h"
#include "platform/http.h"

namespace platform {
namespace {

struct TextSetting {
  std::string_view name;
  std::string Settings::* field;
};

constexpr std::string_view kReachabilityUrls = "reachability_urls";
// A new text setting needs a field and a row here. A name that ends in `_url` also puts its value
// through `ReadAddress`.
constexpr auto kTextSettings = std::to_array<TextSetting>({
    {"remote_config_url", &Settings::remoteConfigUrl},
    {"collector_url", &Settings::collectorUrl},
    {"geolocation_url", &Settings::geolocationUrl},
    {"token", &Settings::token},
    {"terms_url", &Settings::termsUrl},
    {"privacy_url", &Settings::privacyUrl},
    {"support_email", &Settings::supportEmail},
    {"store_url", &Settings::storeUrl},
    {"application_id", &Settings::applicationId},
    {"attribution_key", &Settings::attributionKey},
    {"ad_sdk_key", &Settings::adSdkKey},
    {"rewarded_ad_unit", &Settings::rewardedAdUnit},
    {"interstitial_ad_unit", &Settings::interstitialAdUnit},
    {"banner_ad_unit", &Settings::bannerAdUnit},
    {"bidding_app_id", &Settings::biddingAppId},
    {"bidding_phone_slot", &Settings::biddingPhoneSlot},
    {"bidding_tablet_slot", &Settings::biddingTabletSlot},
});

std::string ReadAddress(const ContentNode& node) {
  std::string address = node.Text("");
  // An empty address is accepted; only other text has to pass `IsWebAddress`.
  if (!address.empty() && !IsWebAddress(address)) node.Fail("must start with http:// or https://");
  return address;
}

}  // namespace

Settings Settings::Load(const std::string& path) {
  const ContentNode file = ContentNode::LoadFile(path);
  Settings settings;
  std::vector<std::string_view> known{kReachabilityUrls};
  for (const auto& [name, field] : kTextSettings) {
    known.push_back(name);
    // The field's initial value is handed to `Text`, so "rewarded" goes in for `rewarded_ad_unit`,
    // while `store_url` takes the checked path.
    settings.*field = name.ends_with("_url") ? ReadAddress(file[name]) : file[name].Text(settings.*field);
  }
  for (const ContentNode& address : file[kReachabilityUrls].Items()) {
    settings.reachabilityUrls.push_back(ReadAddress(address));
  }
  file.AllowOnly(known);
  return settings;
}

}  // namespace platform
