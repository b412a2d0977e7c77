/*
 * Drives the mediation service for one rewarded unit, one interstitial unit and one banner.
 * Creation copies the Android ids and starts the SDK, whose callback subscribes to the ad events,
 * requests the first two ads and sets up the banner. From then on `OnAdEvent` sorts the events by
 * format, and the handler of that format raises the matching signal; the two full-screen kinds
 * also request their next ad there. Separately, fetched remote configuration overwrites the three
 * timers until a caller of the setters ends that subscription.
 */
#include "game/ads/applovion_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/platform.h"
#include "game/ads/ad_settings.h"
#include "game/core/events/event_manager.h"
#include "game/publisher/game/remote_values.h"
#include "game/publisher/quillon/varion/varion_config.h"

namespace game {

using namespace engine;
using platform::AdEvent;
using platform::AdFormat;
using platform::LogLevel;
using enum platform::AdOutcome;

namespace {

constexpr int kLastDoubling = 6;

/// Counts one more failure and gives the seconds until the next try: 2, 4, 8 and so on up to 64.
float NextRetryDelay(int& attempt) {
  // Counting comes before shifting, so the first failure after a reset gives 1 << 1 = 2 seconds.
  // The cap is stored back into the counter, which therefore rests at 6 and never shifts too far,
  // however long the failures go on.
  attempt = std::min(attempt + 1, kLastDoubling);
  return static_cast<float>(1 << attempt);
}

}  // namespace

bool ApplovionManager::IsRewardedAdReady() const {
  return Device().Ads().IsReady(AdFormat::kRewarded, _adUnitIdReward);
}

void ApplovionManager::ShowReward() const {
  if (IsRewardedAdReady()) Device().Ads().Show(AdFormat::kRewarded, _adUnitIdReward);
}

// Called for the first ad, for each delayed retry, and again once an ad was hidden or failed to
// display.
void ApplovionManager::LoadRewardedAd() const {
  Device().Ads().Load(AdFormat::kRewarded, _adUnitIdReward);
}

bool ApplovionManager::IsInterstitialAdReady() const {
  return Device().Ads().IsReady(AdFormat::kInterstitial, _adUnitIdInter);
}

void ApplovionManager::LoadInterstitial() const {
  Device().Ads().Load(AdFormat::kInterstitial, _adUnitIdInter);
}

void ApplovionManager::CreateMaxBannerAd() const {
  CreateBottomBanner(_bannerAdUnitId);
}

void ApplovionManager::ShowBanner() const {
  Device().Ads().ShowBanner(_bannerAdUnitId);
  Device().Ads().StartBannerAutoRefresh(_bannerAdUnitId);
}

// Passing false drops the whole configuration subscription, not just this timer: the after-reward
// timer and the launch delay stop following the remote values too.
void ApplovionManager::SetNewTimeout(float newTimeout, bool listeningVarion) {
  _defaultTimeoutADS = newTimeout;
  if (!listeningVarion) StopListeningToConfig();
}

void ApplovionManager::SetNewAfterRewardTimeout(float newTimeout, bool listeningVarion) {
  _adsTimeoutAfterReward = newTimeout;
  if (!listeningVarion) StopListeningToConfig();
}

// Runs for each fetched configuration. The three values are read independently, so one that is
// absent or unreadable leaves its own timer as it was and does not hold back the others.
void ApplovionManager::InitNewConfig(const EventData& config) {
  const auto* values = config.Value<VarionConfig>();
  if (values == nullptr) return;
  // An ad timer that does not read is an error, not a warning.
  const auto seconds = [values](std::string_view key) { return RemoteInteger(*values, key, LogLevel::kError); };
  if (const auto cooldown = seconds(SessionKey(*values, INTER_COOLDOWN, InterCooldownOtherSessions))) {
    // Passing true keeps the subscription, so that the next fetched configuration can set the
    // timer again.
    SetNewTimeout(static_cast<float>(*cooldown), true);
  }
  if (const auto afterReward = seconds(INTER_REWARD_COOLDOWN)) {
    platform::LogInfo(fmt::format("timeout = {}", *afterReward));
    SetNewAfterRewardTimeout(static_cast<float>(*afterReward), true);
  }
  if (const auto delay = seconds(SessionKey(*values, DELAY_FREAZE_STARTUP_APPLICATION_ADS, InterDelayOtherSession))) {
    _delayFreazeStartupApplication = static_cast<float>(*delay);
  }
}

void ApplovionManager::OnCreate() {
  SingletonPersistent::OnCreate();
  // A second instance stops here, so the SDK is started and the banner provider set up by the
  // surviving singleton alone.
  if (Instance().Get() != this) return;
  // Has to come first: the key, the banner properties and the unit ids used below and in the SDK
  // callback are empty until this has copied them.
  InitKeys();
  _apsManager = AmazonAPSManager::Initialize(_apsProperties);
  Device().Ads().SetSdkKey(_applovionSdkKey);
  Device().Ads().Initialize(Callback<>(*this, &ApplovionManager::CallbackInitializedSDK));
  _lastShowADS = Device().GetClock().Now();
  _lastShowRewardADS = _lastShowADS.Midnight();
}

void ApplovionManager::OnEnable() {
  EventManager::StartListening(events::kVarionFetchedConfig, *this, &ApplovionManager::InitNewConfig);
}

void ApplovionManager::OnDisable() {
  StopListeningToConfig();
}

void ApplovionManager::OnDestroy() {
  // Ends the subscription taken in `CallbackInitializedSDK`, whose callback is bound to this
  // object.
  Device().Ads().StopListening(_listener);
}

void ApplovionManager::InitKeys() {
  _applovionSdkKey = _applovionSDKKeyAndroid;
  _adUnitIdReward = _adUnitIdRewardAndroid;
  _adUnitIdInter = _adUnitIdInterAndroid;
  _bannerAdUnitId = _bannerAdUnitIdAndroid;
  _apsProperties = _apsAndroid;
}

void ApplovionManager::CallbackInitializedSDK() {
  // Subscribing before the first loads means that their results, including a failure that must
  // start the retries, reach the handlers.
  _listener = Device().Ads().Listen(Callback<const AdEvent&>(*this, &ApplovionManager::OnAdEvent));
  LoadRewardedAd();
  LoadInterstitial();
  // The banner is created by just one of the two routes: through the APS manager when it exists
  // and is initialised, otherwise directly.
  if (_apsManager && AmazonAPSManager::IsInit()) {
    _apsManager->InitializeBanners();
  } else {
    CreateMaxBannerAd();
  }
}

void ApplovionManager::OnAdEvent(const AdEvent& event) {
  switch (event.format) {
    case AdFormat::kRewarded: OnRewardedEvent(event); break;
    case AdFormat::kInterstitial: OnInterstitialEvent(event); break;
    case AdFormat::kBanner: OnBannerEvent(event); break;
    case AdFormat::kMediumRectangle: break;
  }
}

// Keeps the rewarded slot filled. A failed load is retried after a growing delay, while an ad that
// was closed or could not be displayed is replaced at once.
void ApplovionManager::OnRewardedEvent(const AdEvent& event) {
  const std::string& unit = event.adUnitId;
  switch (event.outcome) {
    case kLoaded:
      // A success restarts the delays: after failures that waited 2, 4 and 8 seconds, a load
      // followed by another failure waits 2 again.
      _retryAttemptReward = 0;
      OnRewardedAdLoadedEventCallback(unit, event.info);
      break;
    case kLoadFailed:
      StartAsync(After(NextRetryDelay(_retryAttemptReward), [this] { LoadRewardedAd(); }));
      OnRewardedAdLoadFailedEventCallback(unit, event.error);
      break;
    case kDisplayed:
      OnRewardedAdDisplayedEventCallback(unit, event.info);
      _lastShowRewardADS = Device().GetClock().Now();
      break;
    case kDisplayFailed:
      OnRewardedAdFailedToDisplayEventCallback(unit, event.error, event.info);
      LoadRewardedAd();
      break;
    case kHidden:
      OnRewardedAdHiddenEventCallback(unit, event.info);
      LoadRewardedAd();
      break;
    case kClicked: OnRewardedAdClickedEventCallback(unit, event.info); break;
    case kRewardReceived: OnRewardedAdReceivedRewardEventCallback(unit, event.reward, event.info); break;
    case kRevenuePaid: OnRewardedAdRevenuePaidEventCallback(unit, event.info); break;
    default: break;
  }
}

// Follows the same reload rules as the rewarded handler, with a retry counter of its own, so
// trouble with one unit does not lengthen the delays of the other.
void ApplovionManager::OnInterstitialEvent(const AdEvent& event) {
  const std::string& unit = event.adUnitId;
  switch (event.outcome) {
    case kLoaded:
      _retryAttemptInter = 0;
      OnInterstitialLoadedEventCallback(unit, event.info);
      break;
    case kLoadFailed:
      StartAsync(After(NextRetryDelay(_retryAttemptInter), [this] { LoadInterstitial(); }));
      OnInterstitialLoadFailedEventCallback(unit, event.error);
      break;
    case kDisplayed:
      _lastShowADS = Device().GetClock().Now();
      OnInterstitialDisplayedEventCallback(unit, event.info);
      break;
    case kDisplayFailed:
      OnInterstitialAdFailedToDisplayEventCallback(unit, event.error, event.info);
      LoadInterstitial();
      break;
    case kHidden:
      OnInterstitialHiddenEventCallback(unit, event.info);
      LoadInterstitial();
      break;
    case kClicked: OnInterstitialClickedEventCallback(unit, event.info); break;
    case kRevenuePaid: OnInterstitialAdRevenuePaidEventCallback(unit, event.info); break;
    default: break;
  }
}

// Changes no state and requests nothing: a failed banner load is passed on to the subscribers
// without a retry from here.
void ApplovionManager::OnBannerEvent(const AdEvent& event) const {
  const std::string& unit = event.adUnitId;
  switch (event.outcome) {
    case kLoaded: OnBannerAdLoadedEventCallback(unit, event.info); break;
    case kLoadFailed: OnBannerAdLoadFailedEventCallback(unit, event.error); break;
    case kClicked: OnBannerAdClickedEventCallback(unit, event.info); break;
    case kRevenuePaid: OnBannerAdRevenuePaidEventCallback(unit, event.info); break;
    case kExpanded: OnBannerAdExpandedEventCallback(unit, event.info); break;
    case kCollapsed: OnBannerAdCollapsedEventCallback(unit, event.info); break;
    default: break;
  }
}

void ApplovionManager::StopListeningToConfig() {
  EventManager::StopListening(events::kVarionFetchedConfig, *this, &ApplovionManager::InitNewConfig);
}

}  // namespace game
