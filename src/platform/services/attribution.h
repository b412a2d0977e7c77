#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json_fwd.h"
#include "platform/services/service.h"

namespace platform {

/// Each gets a text: the data for `Attribution::ParseCallback`, or the reason for the failure.
struct AttributionCallbacks {
  std::function<void(const std::string&)> onConversionData;
  std::function<void(const std::string&)> onConversionDataFailed;
  std::function<void(const std::string&)> onAppOpenAttribution;
  std::function<void(const std::string&)> onAppOpenAttributionFailed;
};

/// Tells where an install came from.
class Attribution : public Service {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  virtual void Initialize(std::string_view developerKey, std::string_view appId, AttributionCallbacks callbacks) = 0;
  virtual void StartTracking() = 0;
  virtual void SendEvent(std::string_view name, const Values& values) = 0;
  virtual std::string UserId() const = 0;

  /// A callback's text as a JSON object. Throws `JsonError`.
  static Json ParseCallback(std::string_view text);
};

/// Answers "organic" on the next frame, has no user id and logs its events.
class LocalAttribution final : public Attribution {
 public:
  void Initialize(std::string_view developerKey, std::string_view appId, AttributionCallbacks callbacks) override;
  void StartTracking() override;
  void SendEvent(std::string_view name, const Values& values) override;
  std::string UserId() const override { return {}; }

 private:
  AttributionCallbacks _callbacks;
};

}  // namespace platform
