#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/services/ad_mediation.h"

namespace platform {

/// The default mediation service: a banner and a rewarded card that earn nothing, and no interstitials. It only keeps
/// their state; the game finds it behind `Platform::Ads`, draws them and says when the card is done.
class PlaceholderAds : public AdMediation {
 public:
  struct Banner {
    BannerPosition position = BannerPosition::kBottomCenter;
    std::uint32_t background = 0;  ///< 0xRRGGBBAA.
    bool autoRefresh = false;
  };

  bool BannerShowing() const { return _bannerCreated && _bannerWanted; }
  const Banner& GetBanner() const { return _banner; }

  bool RewardedShowing() const { return _rewarded == RewardedState::kShowing; }
  /// The card was watched to its end: grants the reward and hides it. Does nothing unless it is showing.
  void FinishRewarded();
  /// Hides the card with no reward. Does nothing unless it is showing.
  void CloseRewardedEarly();

  std::string Name() const override;
  void SetSdkKey(std::string_view /*key*/) override {}
  void Initialize(std::function<void()> onInitialized) override;
  bool IsTablet() const override { return false; }
  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit) override;
  void CreateBanner(const std::string& unit, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& unit, std::uint32_t rgba) override;
  void SetBannerLocalExtraParameter(const std::string& unit, std::string_view key, std::string_view value) override;
  void ShowBanner(const std::string& unit) override;
  void StartBannerAutoRefresh(const std::string& unit) override;
  double Revenue(const std::string& /*unit*/) const override { return 0; }
  /// It has no screen of its own, and writes to the log.
  void ShowMediationDebugger() override;

 private:
  enum class RewardedState : std::uint8_t { kEmpty, kReady, kShowing };

  void HideRewarded();
  void Report(AdFormat format, AdOutcome outcome, const std::string& unit);

  RewardedState _rewarded = RewardedState::kEmpty;
  std::string _rewardedUnit;
  Banner _banner;
  bool _bannerCreated = false;
  bool _bannerWanted = false;
};

}  // namespace platform
