/*
 * Reads a count from the preferences and swaps a negative one for the fallback, which is itself
 * returned unchecked.
 */
#include "game/core/util/counting.h"

#include <fmt/core.h>

#include "platform/log.h"
#include "game/core/settings/stored_keys.h"

namespace game {

int StoredCount(std::string_view key, int fallback) {
  const int count = Preferences().GetInt(key, fallback);
  if (count >= 0) return count;
  platform::LogWarning(fmt::format("The stored \"{}\" is negative and is ignored", key));
  return fallback;
}

}  // namespace game
