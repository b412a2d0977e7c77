#pragma once

#include <string_view>

namespace platform {

/// Each call writes one line to the log. An error means that something is broken: the playtester fails on one.
void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

}  // namespace platform
