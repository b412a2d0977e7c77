#pragma once

#include <string_view>

namespace platform {

/// The game's version name, such as "1.0.0".
std::string_view Version();

/// Whether this binary was configured with QUIETCRAFT_DEVELOPER. The game itself asks `Platform::IsDeveloper`.
bool IsDeveloperBuild();

}  // namespace platform
