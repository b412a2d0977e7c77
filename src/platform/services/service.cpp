/*
 * Empties a service's queue of posted callbacks and runs them one by one behind a guard that logs
 * a thrown `std::exception`.
 */
#include "platform/services/service.h"

#include <exception>
#include <string>

#include "platform/log.h"

namespace platform {

void Service::DeliverCallbacks() {
  // The queue is swapped out first, so a callback may post again: its new one waits for the next
  // call.
  for (const std::function<void()>& callback : std::exchange(_posted, {})) RunGuarded(callback);
}

void Service::RunGuarded(const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    LogError(std::string("A service callback failed: ") + failure.what());
  }
}

}  // namespace platform
