#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "game/publisher/quillon/core/device_props.h"
#include "game/publisher/quillon/core/user_props.h"

namespace game {

/// The base of the publisher's libraries, which refuse to start before it has.
class Quillon {
 public:
  /// A second call only warns. After a failure the core stays uninitialised for the rest of the launch.
  static engine::Task Initialize(std::string token);
  static void SetAppsFlyerIdGetter(std::function<std::string()> getter);

  static bool IsInitialized();
  /// A secret: never log or store it.
  static const std::string& Token();
  static game::DeviceProps& DeviceProps();
  static game::UserProps& UserProps();
};

}  // namespace game
