#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class LogType : std::uint8_t { kError, kAssert, kWarning, kLog, kException };

/// The log of developer builds.
class Console {
 public:
  /// Writes only errors and plain lines, and in a release build nothing.
  static void Print(std::string_view value, LogType type = LogType::kLog);
};

}  // namespace game
