#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace game {

/// Tells whether a house has taken longer than the game's limit. Times are Unix milliseconds.
class TimerBuilding : public engine::Component {
 public:
  void Init(std::int64_t start) { _timeInitBuild = start; }
  bool IsOverTime(std::int64_t now) const;

 private:
  std::int64_t _timeInitBuild = 0;
};

}  // namespace game
