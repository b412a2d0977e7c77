/*
 * Puts the ad components on one object and copies the identifiers from the device's settings into
 * the manager's Android fields. The manager is added first because the events component is given a
 * reference to it.
 */
#include "scenes/ad_services.h"

#include "platform/platform.h"
#include "game/ads/applovion_events.h"
#include "game/ads/applovion_manager.h"
#include "game/ads/interstitials.h"
#include "scenes/ui/placeholder_ads.h"

namespace scenes {

using namespace engine;
using namespace game;

void AddAdServices(Object& object) {
  const platform::Settings& settings = Device().GetSettings();
  auto& ads = object.Add<ApplovionManager>();
  ads._applovionSDKKeyAndroid = settings.adSdkKey;
  ads._adUnitIdRewardAndroid = settings.rewardedAdUnit;
  ads._adUnitIdInterAndroid = settings.interstitialAdUnit;
  ads._bannerAdUnitIdAndroid = settings.bannerAdUnit;
  // The banner unit also goes into the bidding settings; both copies come from the same setting,
  // so they agree at the start.
  ads._apsAndroid = {._amazonAppId = settings.biddingAppId,
                     ._bannerAdSlotIdPhone = settings.biddingPhoneSlot,
                     ._bannerAdSlotIdTablet = settings.biddingTabletSlot,
                     ._bannerAdUnitId = settings.bannerAdUnit};

  object.Add<ApplovionEvents>()._applovionManager = ads;
  object.Add<ChangerTimeoutInterstitial>();
  object.Add<InterstitialShow>();
  AddPlaceholderAds(object);
}

}  // namespace scenes
