/*
 * Checks for a developer device first, then picks the error or info log by type; warnings, asserts
 * and exceptions match neither and are dropped.
 */
#include "game/core/util/console.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "engine/core/runtime.h"

namespace game {

void Console::Print(std::string_view value, LogType type) {
  if (!engine::Device().IsDeveloper()) return;
  if (type == LogType::kError) platform::LogError(value);
  if (type == LogType::kLog) platform::LogInfo(value);
}

}  // namespace game
