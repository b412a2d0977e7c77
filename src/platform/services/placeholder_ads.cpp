/*
 * Acts out the life of ads as state alone. One rewarded card goes from empty to ready to showing
 * and back, and one banner shows once it has been both created and asked for. State changes at
 * once, while events go out through `Emit` and are heard later, when the state may have moved on.
 * A rewarded unit must be loaded before `Show`, or a display failure is reported.
 */
#include "platform/services/placeholder_ads.h"

#include <utility>

#include <fmt/core.h>

#include "platform/log.h"

namespace platform {
namespace {

constexpr const char* kName = "Placeholder";

}  // namespace

void PlaceholderAds::FinishRewarded() {
  if (!RewardedShowing()) return;
  // The reward is reported before `HideRewarded` reports the card as hidden.
  Report(AdFormat::kRewarded, AdOutcome::kRewardReceived, _rewardedUnit);
  HideRewarded();
}

void PlaceholderAds::CloseRewardedEarly() {
  if (RewardedShowing()) HideRewarded();
}

std::string PlaceholderAds::Name() const {
  return kName;
}

void PlaceholderAds::Initialize(std::function<void()> onInitialized) {
  Post(std::move(onInitialized));
}

void PlaceholderAds::Load(AdFormat format, const std::string& unit) {
  // Other formats are ignored without an event. So is a load during a showing, which would
  // otherwise overwrite the state and unit of the card on screen.
  if (format != AdFormat::kRewarded || RewardedShowing()) return;
  _rewarded = RewardedState::kReady;
  _rewardedUnit = unit;
  Report(format, AdOutcome::kLoaded, unit);
}

bool PlaceholderAds::IsReady(AdFormat format, const std::string& unit) const {
  // Only the unit loaded last is ready, as loading another replaces it.
  return format == AdFormat::kRewarded && _rewarded == RewardedState::kReady && unit == _rewardedUnit;
}

void PlaceholderAds::Show(AdFormat format, const std::string& unit) {
  if (!IsReady(format, unit)) {
    // Emitted directly because `Report` fills in no error.
    Emit({.format = format, .outcome = AdOutcome::kDisplayFailed, .adUnitId = unit, .error = {-1, "No ad is ready"}});
    return;
  }
  _rewarded = RewardedState::kShowing;
  Report(format, AdOutcome::kDisplayed, unit);
  Report(format, AdOutcome::kRevenuePaid, unit);
}

void PlaceholderAds::CreateBanner(const std::string& unit, BannerPosition position) {
  _banner.position = position;
  // A repeated call only updates the position.
  if (std::exchange(_bannerCreated, true)) return;
  Report(AdFormat::kBanner, AdOutcome::kLoaded, unit);
  // True if `ShowBanner` came first. Revenue is reported by whichever of the two calls completes
  // the pair, and so only once.
  if (BannerShowing()) Report(AdFormat::kBanner, AdOutcome::kRevenuePaid, unit);
}

void PlaceholderAds::SetBannerBackgroundColor(const std::string& /*unit*/, std::uint32_t rgba) {
  _banner.background = rgba;
}

void PlaceholderAds::SetBannerLocalExtraParameter(const std::string& unit, std::string_view key,
                                                  std::string_view /*value*/) {
  LogInfo(fmt::format("Ads: {} set on {}", key, unit));
}

void PlaceholderAds::ShowBanner(const std::string& unit) {
  if (std::exchange(_bannerWanted, true)) return;
  if (BannerShowing()) Report(AdFormat::kBanner, AdOutcome::kRevenuePaid, unit);
}

void PlaceholderAds::StartBannerAutoRefresh(const std::string& /*unit*/) {
  _banner.autoRefresh = true;
}

void PlaceholderAds::ShowMediationDebugger() {
  // A card that is showing counts as loaded here.
  LogInfo(fmt::format("Ads: {} mediation, rewarded ad {}, banner {}, no interstitials", kName,
                      _rewarded == RewardedState::kEmpty ? "not loaded" : "loaded",
                      BannerShowing() ? "shown" : "hidden"));
}

void PlaceholderAds::HideRewarded() {
  // The unit's name is kept, since the report below still needs it.
  _rewarded = RewardedState::kEmpty;
  Report(AdFormat::kRewarded, AdOutcome::kHidden, _rewardedUnit);
}

void PlaceholderAds::Report(AdFormat format, AdOutcome outcome, const std::string& unit) {
  AdEvent event{.format = format, .outcome = outcome, .adUnitId = unit};
  // Callers pass only rewarded and banner formats, so two names are enough. `revenue` keeps its
  // default of 0.
  event.info = {
      .adUnitId = unit, .adFormat = format == AdFormat::kRewarded ? "REWARDED" : "BANNER", .networkName = kName};
  if (outcome == AdOutcome::kRewardReceived) event.reward = {.label = "reward", .amount = 1};
  Emit(std::move(event));
}

}  // namespace platform
