#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace game {

/// Finds out whether the internet is there by asking several addresses at once. Kept for the whole run.
class InternetReachability : public engine::Component {
 public:
  // Set by the scene.
  std::vector<std::string> _urlsCheck;
  float _maxTimeWaitAnswer = 3;  ///< In real seconds.

  /// None before the first one is created.
  static engine::Ref<InternetReachability> Instance();
  /// The developer's override: -1 for none, 0 for unreachable, anything else for reachable.
  static int InternetReachabilityState();

  /// For the caller to run. Answers once: yes at the first address that responds, no when the time is up.
  engine::Task CheckInternet(engine::Callback<bool> callback);
  /// Stops the probes of the latest check.
  void BreakProccesCheckURL();

  bool Success() const { return _success; }
  void SetSuccess(bool success) { _success = success; }

 private:
  void OnCreate() override;
  engine::Task Probe(std::string url);

  std::vector<engine::Routine> _corUrl;
  bool _success = false;
};

}  // namespace game
