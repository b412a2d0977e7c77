#pragma once

#include <optional>
#include <string>

#include "platform/window.h"

namespace app {

inline constexpr int kBadUsageExitCode = 2;

struct CommandLine {
  std::string dataDir;
  std::string settingsFile;  ///< Empty when none was named and the usual one does not exist.
  platform::WindowOptions window;

  /// Set when the game is not to start: the help, the version or the mistake has been printed.
  std::optional<int> exitCode;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
