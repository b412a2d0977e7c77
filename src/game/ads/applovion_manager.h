#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/services/ad_mediation.h"
#include "engine/core/signal.h"
#include "game/ads/amazon_aps_manager.h"
#include "game/core/util/singleton.h"

namespace game {

class EventData;

/// The ad placement service, kept for the whole run. It keeps a rewarded ad and an interstitial loaded, creates the
/// banner, and passes on everything that the mediation service reports. No interstitial is ever shown.
class ApplovionManager : public SingletonPersistent<ApplovionManager> {
 public:
  static constexpr std::string_view INTER_COOLDOWN = "interCooldown";
  static constexpr std::string_view INTER_REWARD_COOLDOWN = "inter_cooldown_after_reward";
  static constexpr std::string_view DELAY_FREAZE_STARTUP_APPLICATION_ADS = "delay_freaze_startup_application_ads";
  static constexpr std::string_view InterCooldownOtherSessions = "inter_cooldown_other_sessions";
  static constexpr std::string_view InterDelayOtherSession = "inter_delay_other_session";

  /// The first argument of every callback is the ad unit's id.
  template <class... Details>
  using AdSignal = engine::Signal<const std::string&, const Details&...>;

  // Set by the scene.
  std::string _applovionSDKKeyAndroid;  ///< A secret.
  std::string _adUnitIdRewardAndroid = "rewarded";
  std::string _adUnitIdInterAndroid = "interstitial";
  std::string _bannerAdUnitIdAndroid = "banner";
  AmazonAPSProperties _apsAndroid;
  std::string _applovionSDKKeyIOS;  ///< This and the next four are not read on this platform.
  std::string _adUnitIdRewardIOS;
  std::string _adUnitIdInterIOS;
  std::string _bannerAdUnitIdIOS;
  AmazonAPSProperties _apsIOS;

  AdSignal<platform::AdInfo> OnRewardedAdLoadedEventCallback;
  AdSignal<platform::AdError> OnRewardedAdLoadFailedEventCallback;
  AdSignal<platform::AdInfo> OnRewardedAdDisplayedEventCallback;
  AdSignal<platform::AdError, platform::AdInfo> OnRewardedAdFailedToDisplayEventCallback;
  AdSignal<platform::AdInfo> OnRewardedAdClickedEventCallback;
  AdSignal<platform::AdInfo> OnRewardedAdHiddenEventCallback;
  AdSignal<platform::AdReward, platform::AdInfo> OnRewardedAdReceivedRewardEventCallback;
  AdSignal<platform::AdInfo> OnRewardedAdRevenuePaidEventCallback;

  AdSignal<platform::AdInfo> OnInterstitialLoadedEventCallback;
  AdSignal<platform::AdError> OnInterstitialLoadFailedEventCallback;
  AdSignal<platform::AdInfo> OnInterstitialDisplayedEventCallback;
  AdSignal<platform::AdError, platform::AdInfo> OnInterstitialAdFailedToDisplayEventCallback;
  AdSignal<platform::AdInfo> OnInterstitialClickedEventCallback;
  AdSignal<platform::AdInfo> OnInterstitialHiddenEventCallback;
  AdSignal<platform::AdInfo> OnInterstitialAdRevenuePaidEventCallback;

  AdSignal<platform::AdInfo> OnBannerAdLoadedEventCallback;
  AdSignal<platform::AdError> OnBannerAdLoadFailedEventCallback;
  AdSignal<platform::AdInfo> OnBannerAdClickedEventCallback;
  AdSignal<platform::AdInfo> OnBannerAdRevenuePaidEventCallback;
  AdSignal<platform::AdInfo> OnBannerAdExpandedEventCallback;
  AdSignal<platform::AdInfo> OnBannerAdCollapsedEventCallback;

  bool IsRewardedAdReady() const;
  /// Does nothing, and reports nothing, unless one is ready.
  void ShowReward() const;
  void LoadRewardedAd() const;

  /// Whether the unit is loaded; `IsReady` says whether it may be shown.
  bool IsInterstitialAdReady() const;
  bool IsReady() const { return false; }
  bool IsReadyCountdown() const { return IsReady(); }
  /// The game has no interstitials: this shows none and changes nothing.
  void ShowInterstitial() const {}
  void LoadInterstitial() const;

  void CreateMaxBannerAd() const;
  /// The banner appears once it has been created, and refreshes by itself.
  void ShowBanner() const;

  /// Without `listeningVarion`, no later configuration changes any timer.
  void SetNewTimeout(float newTimeout, bool listeningVarion);
  void SetNewAfterRewardTimeout(float newTimeout, bool listeningVarion);
  void InitNewConfig(const EventData& config);

  /// The seconds without an interstitial after the launch, after the last one and after a rewarded ad.
  float DelayAfterLaunch() const { return _delayFreazeStartupApplication; }
  float Timeout() const { return _defaultTimeoutADS; }
  float AfterRewardTimeout() const { return _adsTimeoutAfterReward; }

 private:
  static constexpr float kDefaultTimer = 30;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void InitKeys();
  void CallbackInitializedSDK();
  void OnAdEvent(const platform::AdEvent& event);
  void OnRewardedEvent(const platform::AdEvent& event);
  void OnInterstitialEvent(const platform::AdEvent& event);
  void OnBannerEvent(const platform::AdEvent& event) const;
  void StopListeningToConfig();

  std::string _applovionSdkKey;
  std::string _adUnitIdReward;
  int _retryAttemptReward = 0;
  std::string _adUnitIdInter;
  int _retryAttemptInter = 0;
  std::string _bannerAdUnitId;
  AmazonAPSProperties _apsProperties;
  engine::Ref<AmazonAPSManager> _apsManager;

  float _delayFreazeStartupApplication = kDefaultTimer;
  float _defaultTimeoutADS = kDefaultTimer;
  float _adsTimeoutAfterReward = kDefaultTimer;
  platform::LocalTime _lastShowADS;
  platform::LocalTime _lastShowRewardADS;
  [[maybe_unused]] bool _isShowed = false;

  platform::AdMediation::ListenerId _listener = 0;
};

}  // namespace game
