/*
 * Returns the values that the build configuration defines as macros.
 */
#include "platform/build_info.h"

namespace platform {

std::string_view Version() {
  return QUIETCRAFT_VERSION;
}

bool IsDeveloperBuild() {
  return QUIETCRAFT_DEVELOPER != 0;
}

}  // namespace platform
