/*
 * Writes an exception to the platform log as one error line, under its dynamic type rather than
 * `std::exception`.
 */
#include "game/core/events/custom_logger.h"

#include <fmt/core.h>

namespace game {

void CustomLogger::LogException(std::string_view message, const std::exception& error) const {
  platform::LogError(fmt::format("{} {}: {}", message, engine::ShortTypeName(typeid(error)), error.what()));
}

}  // namespace game
