/*
 * Compares elapsed milliseconds, converted to seconds, with the configured limit; reaching it
 * exactly is not over.
 */
#include "game/building/utilities/timer_building.h"

#include "game/core/flow/game_config.h"

namespace game {

bool TimerBuilding::IsOverTime(std::int64_t now) const {
  return static_cast<double>(now - _timeInitBuild) / 1000 > GameConfig::Instance()->MAXTimeBuildinglevel();
}

}  // namespace game
