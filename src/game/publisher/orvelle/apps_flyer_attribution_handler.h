#pragma once

#include <string>

#include "platform/json.h"
#include "engine/scene/component.h"

namespace game {

/// Hears from the attribution service where this install came from, and remembers it for launches that get no answer.
class AppsFlyerAttributionHandler : public engine::Component {
 public:
  /// Waits about `timeout` seconds at most.
  engine::TaskOf<platform::Json> GetAttribution(float timeout) const;

  /// A text that cannot be read counts as a failure.
  void OnAttributionSuccess(const std::string& text);
  void OnAttributionError(const std::string& text);

 private:
  void OnCreate() override;

  bool _fetched = false;
  platform::Json _attribution = {{"af_status", "NotFetchedByTimeout"}};
};

}  // namespace game
