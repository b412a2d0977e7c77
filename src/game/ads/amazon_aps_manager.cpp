/*
 * Runs the bid request that comes before the game's banner. Initialize makes the single manager
 * and starts the bidding service, and InitializeBanners then asks for a bid that suits the device.
 * OnBid and OnBidFailed both attach the answer to the banner's unit and create the banner, so a
 * failed bid costs the bid but not the banner.
 */
#include "game/ads/amazon_aps_manager.h"

#include <exception>
#include <optional>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/ad_bidding.h"
#include "platform/services/ad_mediation.h"
#include "engine/core/runtime.h"
#include "engine/core/signal.h"
#include "game/ads/ad_settings.h"

namespace game {

using namespace engine;

namespace {

struct BannerSize {
  int width;
  int height;
};

constexpr BannerSize kPhoneBanner{320, 50};
constexpr BannerSize kTabletBanner{728, 90};

// The slot holds an optional, so it can exist empty until Initialize fills it.
std::optional<AmazonAPSManager>& Instance() {
  return Slot<std::optional<AmazonAPSManager>>();
}

}  // namespace

bool AmazonAPSProperties::IsValid() const {
  const bool hasSlot = !_bannerAdSlotIdPhone.empty() || !_bannerAdSlotIdTablet.empty();
  return hasSlot && !_amazonAppId.empty() && !_bannerAdUnitId.empty();
}

AmazonAPSManager::AmazonAPSManager(const AmazonAPSProperties& properties)
    : _slotIdPhone(properties.BannerAdSlotIdPhone()),
      _slotIdTablet(properties.BannerAdSlotIdTablet()),
      _bannerAdUnitId(properties.BannerAdUnitId()),
      _amazonAppId(properties.AmazonAppId()) {}

Ref<AmazonAPSManager> AmazonAPSManager::Initialize(const AmazonAPSProperties& properties) {
  if (!properties.IsValid()) return nullptr;
  std::optional<AmazonAPSManager>& instance = Instance();
  // Later calls return the first instance and ignore the values they bring, though these must
  // still be valid to get it.
  if (!instance) instance.emplace(properties).Init();
  return *instance;
}

bool AmazonAPSManager::IsInit() {
  // A service that throws when asked counts as not initialized, so callers need no handling of
  // their own.
  try {
    return Instance() && Device().Bidding().IsInitialized();
  } catch (const std::exception&) {
    return false;
  }
}

void AmazonAPSManager::Init() const {
  try {
    Device().Bidding().Initialize(_amazonAppId);
    Device().Bidding().SetAdNetwork(Device().Ads().Name());
    platform::LogInfo("AmazonAPSManager is initialized");
  } catch (const std::exception& error) {
    platform::LogError(std::string("Error while initialize AmazonAPSManger: ") + error.what());
  }
}

void AmazonAPSManager::InitializeBanners() {
  using Answer = Callback<const std::string&>;
  platform::LogInfo("Amazon banners requested");
  // Size and slot are both chosen by this one answer, so a tablet always asks for 728 by 90 with
  // the tablet slot.
  const bool isTablet = Device().Ads().IsTablet();
  const BannerSize size = isTablet ? kTabletBanner : kPhoneBanner;
  try {
    Device().Bidding().RequestBanner({.width = size.width,
                                      .height = size.height,
                                      .slotId = isTablet ? _slotIdTablet : _slotIdPhone,
                                      .onSuccess = Answer(*this, &AmazonAPSManager::OnBid),
                                      .onFailure = Answer(*this, &AmazonAPSManager::OnBidFailed)});
  } catch (const std::exception& error) {
    // A request that throws takes the same path as one that is refused later, so the banner is
    // still created.
    OnBidFailed(error.what());
  }
}

void AmazonAPSManager::CreateMaxBannerAd() const {
  CreateBottomBanner(_bannerAdUnitId);
}

void AmazonAPSManager::OnBid(const std::string& response) {
  // Set before the banner is created, so that the bid is already there for its first load.
  Device().Ads().SetBannerLocalExtraParameter(_bannerAdUnitId, "amazon_ad_response", response);
  platform::LogInfo("Amazon banners succesfuly requested");
  CreateMaxBannerAd();
}

void AmazonAPSManager::OnBidFailed(const std::string& message) {
  Device().Ads().SetBannerLocalExtraParameter(_bannerAdUnitId, "amazon_ad_error", message);
  platform::LogWarning("Amazon banners request error: " + message);
  CreateMaxBannerAd();
}

}  // namespace game
