#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/service.h"

namespace platform {

struct BannerBidRequest {
  int width = 0;
  int height = 0;
  std::string slotId;
  std::function<void(const std::string& response)> onSuccess;
  std::function<void(const std::string& message)> onFailure;
};

/// Header bidding for the banner. Any call may throw.
class AdBidding : public Service {
 public:
  virtual void Initialize(std::string_view appId) = 0;
  /// Names the mediation platform that will show the winning bid.
  virtual void SetAdNetwork(std::string_view name) = 0;
  virtual bool IsInitialized() const = 0;
  /// Exactly one of the request's callbacks answers.
  virtual void RequestBanner(BannerBidRequest request) = 0;
};

/// Nobody bids here: every request fails.
class LocalAdBidding final : public AdBidding {
 public:
  void Initialize(std::string_view /*appId*/) override { _initialized = true; }
  void SetAdNetwork(std::string_view name) override;
  bool IsInitialized() const override { return _initialized; }
  void RequestBanner(BannerBidRequest request) override;

 private:
  bool _initialized = false;
};

}  // namespace platform
