#pragma once

#include <string>
#include <vector>

namespace platform {

/// Addresses, keys and identifiers of the outside services. Anything may be empty. The token and the keys are
/// secrets: never log or store them.
struct Settings {
  std::string remoteConfigUrl;
  std::string collectorUrl;
  std::string geolocationUrl;
  std::string token;
  std::vector<std::string> reachabilityUrls;

  std::string termsUrl;
  std::string privacyUrl;
  std::string supportEmail;
  std::string storeUrl;

  std::string applicationId;
  std::string attributionKey;

  std::string adSdkKey;
  std::string rewardedAdUnit = "rewarded";
  std::string interstitialAdUnit = "interstitial";
  std::string bannerAdUnit = "banner";
  std::string biddingAppId;
  std::string biddingPhoneSlot;
  std::string biddingTabletSlot;

  /// Reads a JSON object whose members are the fields above in snake case. Throws `ContentError`.
  static Settings Load(const std::string& path);
};

}  // namespace platform
