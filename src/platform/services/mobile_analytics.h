#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/service.h"

namespace platform {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  std::string ValueText() const;
  bool operator==(const AnalyticsParameter&) const = default;
};

struct DependencyStatus {
  bool available = false;
  std::string name;  ///< For the log.
};

class MobileAnalytics : public Service {
 public:
  virtual void CheckDependencies(std::function<void(const DependencyStatus&)> onDone) = 0;
  /// Brings up the service's default application once its dependencies are available.
  virtual void StartDefaultApp() = 0;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// Writes its events to the log and sends nothing.
class LocalMobileAnalytics final : public MobileAnalytics {
 public:
  void CheckDependencies(std::function<void(const DependencyStatus&)> onDone) override;
  void StartDefaultApp() override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
};

}  // namespace platform
