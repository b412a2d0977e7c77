#pragma once

#include <exception>
#include <string_view>

#include "game/core/util/singleton.h"

namespace game {

/// The common failure path of the configuration readers.
class CustomLogger : public Singleton<CustomLogger> {
 public:
  /// One error line: the message, a blank, and the exception's type and text.
  void LogException(std::string_view message, const std::exception& error) const;
};

}  // namespace game
