#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/services/service.h"

namespace platform {

enum class AdFormat : std::uint8_t { kRewarded, kInterstitial, kBanner, kMediumRectangle };

enum class AdOutcome : std::uint8_t {
  kLoaded,
  kLoadFailed,
  kDisplayed,
  kDisplayFailed,
  kClicked,
  kHidden,
  kRewardReceived,
  kRevenuePaid,
  kExpanded,
  kCollapsed,
};

enum class BannerPosition : std::uint8_t { kTopCenter, kBottomCenter };

struct AdInfo {
  std::string adUnitId;
  std::string adFormat;  ///< "REWARDED", "INTER", "BANNER" or "MREC".
  std::string networkName;
  double revenue = 0;  ///< In US dollars.
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

/// What happened to an ad. `error` is filled for the two failures and `reward` for `kRewardReceived`.
struct AdEvent {
  AdFormat format = AdFormat::kRewarded;
  AdOutcome outcome = AdOutcome::kLoaded;
  std::string adUnitId;
  AdInfo info;
  AdError error;
  AdReward reward;
};

/// Loads and shows ads by unit id, and tells its listeners what becomes of them.
class AdMediation : public Service {
 public:
  using Listener = std::function<void(const AdEvent&)>;
  using ListenerId = int;  ///< Never 0.

  /// Listeners hear every format, in the order in which they were added.
  ListenerId Listen(Listener listener);
  void StopListening(ListenerId id) { _listeners.erase(id); }

  /// The mediation platform's name, as revenue reports give it.
  virtual std::string Name() const = 0;
  virtual void SetSdkKey(std::string_view key) = 0;
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual bool IsTablet() const = 0;

  /// For rewarded and interstitial units.
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;

  virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unit, std::uint32_t rgba) = 0;
  virtual void SetBannerLocalExtraParameter(const std::string& unit, std::string_view key, std::string_view value) = 0;
  /// May come before `CreateBanner`: the banner then appears once it exists.
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void StartBannerAutoRefresh(const std::string& unit) = 0;

  /// The revenue of the unit's current ad, in US dollars.
  virtual double Revenue(const std::string& unit) const = 0;
  /// For developers: shows the state of the service.
  virtual void ShowMediationDebugger() = 0;

 protected:
  /// The listeners hear it at the start of the next frame.
  void Emit(AdEvent event);

 private:
  std::map<ListenerId, Listener> _listeners;
  ListenerId _lastListenerId = 0;
};

}  // namespace platform
