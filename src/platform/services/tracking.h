#pragma once

#include <cstdint>
#include <functional>

#include "platform/services/service.h"

namespace platform {

enum class ConsentStatus : std::uint8_t { kNotDetermined, kRestricted, kDenied, kAuthorized };

/// The system's prompt that asks whether the player may be tracked.
class TrackingConsent : public Service {
 public:
  /// `onResult` may be empty.
  virtual void RequestPrompt(std::function<void(ConsentStatus)> onResult) = 0;
};

/// There is no prompt here, so the answer stays undetermined.
class LocalTrackingConsent final : public TrackingConsent {
 public:
  void RequestPrompt(std::function<void(ConsentStatus)> onResult) override;
};

/// A social network's advertiser switches.
class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const = 0;
  virtual void SetAdvertiserTracking(bool enabled) = 0;
  virtual void SetAdvertiserIdCollection(bool enabled) = 0;
};

/// Logs its calls.
class LocalSocialNetwork final : public SocialNetwork {
 public:
  bool IsInitialized() const override { return true; }
  void SetAdvertiserTracking(bool enabled) override;
  void SetAdvertiserIdCollection(bool enabled) override;
};

}  // namespace platform
