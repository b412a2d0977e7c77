#pragma once

#include <string>

#include "engine/core/entity.h"

namespace game {

/// The identifiers of header bidding.
struct AmazonAPSProperties {
  std::string _amazonAppId;
  std::string _bannerAdSlotIdPhone;
  std::string _bannerAdSlotIdTablet;
  std::string _bannerAdUnitId;

  const std::string& AmazonAppId() const { return _amazonAppId; }
  const std::string& BannerAdSlotIdPhone() const { return _bannerAdSlotIdPhone; }
  const std::string& BannerAdSlotIdTablet() const { return _bannerAdSlotIdTablet; }
  const std::string& BannerAdUnitId() const { return _bannerAdUnitId; }
  /// With the application's id, the banner's unit and at least one slot.
  bool IsValid() const;
};

/// Asks for a bid on the banner and hands the answer to the mediation service.
class AmazonAPSManager : public engine::Entity {
 public:
  explicit AmazonAPSManager(const AmazonAPSProperties& properties);

  /// The one instance, made and started on first use; none for properties that are not valid.
  static engine::Ref<AmazonAPSManager> Initialize(const AmazonAPSProperties& properties);
  static bool IsInit();
  bool IsInitialized() const { return IsInit(); }

  /// Starts the bidding service. A failure is only logged.
  void Init() const;
  /// The banner is created when the answer is in, whatever it is.
  void InitializeBanners();
  void CreateMaxBannerAd() const;

 private:
  void OnBid(const std::string& response);
  void OnBidFailed(const std::string& message);

  std::string _slotIdPhone;
  std::string _slotIdTablet;
  std::string _bannerAdUnitId;
  std::string _amazonAppId;
};

}  // namespace game
