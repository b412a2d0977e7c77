#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// A service that answers later. Its callbacks run at the start of a frame, never inside the call that asked for them,
/// and so may outlive the caller: capture weak references.
class Service {
 public:
  virtual ~Service() = default;

  /// Runs the callbacks posted before this call. One that throws is logged and the rest still run.
  void DeliverCallbacks();

 protected:
  void Post(std::function<void()> callback) { _posted.push_back(std::move(callback)); }
  /// Logs an exception that leaves `callback`.
  static void RunGuarded(const std::function<void()>& callback);

 private:
  std::vector<std::function<void()>> _posted;
};

}  // namespace platform
