#pragma once

#include <cstdint>
#include <string>

#include "platform/json_fwd.h"
#include "engine/async/task.h"

namespace game {

/// Event collection: queues events and user properties, and posts them to the collector every few seconds.
class Lumetra {
 public:
  /// Loads the queues and starts the uploads. Only logs an error when the core is not initialised.
  static void Initialize();
  static bool IsInitialized();

  // Both also update `Quillon::UserProps`, and throw `std::logic_error` before `Initialize`.

  /// `eventParams` is an object or null.
  static void TrackEvent(const std::string& eventName, platform::Json eventParams);
  static void SetUserProperty(const std::string& propName, const platform::Json& propValue);

  /// Unix milliseconds.
  static std::int64_t GetTimestamp();

 private:
  /// Uploads for the rest of the launch, pausing longer after failures. Does nothing when no collector is set.
  static void RunDataCollecting();
  static engine::Task CollectForever();
  /// One request for each queue that holds anything. What the collector accepts leaves its queue.
  static engine::Task CollectData();
};

}  // namespace game
