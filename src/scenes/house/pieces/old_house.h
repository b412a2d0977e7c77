#pragma once

#include <vector>

#include "engine/core/entity.h"
#include "engine/core/math.h"

namespace engine {
class Destructible;
class Object;
}  // namespace engine

namespace scenes {

inline constexpr int kOldHouseWindows = 2;
inline constexpr float kOldWindowSize = 1.1F;
/// From the ground to the top of the chimney.
inline constexpr engine::Bounds kOldHouseOutline{{-2.7F, 0, -1.8F}, {2.7F, 4.7F, 2.8F}};

/// The parts of the old house that can be broken.
struct OldHouse {
  std::vector<engine::Ref<engine::Destructible>> blocks;   ///< Each of several pieces, which all notify.
  std::vector<engine::Ref<engine::Destructible>> windows;  ///< In the front wall, each around its object's origin.
  engine::Ref<engine::Destructible> roof;                  ///< Held in place until its constraints are freed.
};

/// A shabby clapboard cottage among weeds, on ground that catches its rubble. Of its front windows `glazed` have glass
/// and the others are boarded up.
OldHouse AddOldHouse(engine::Object& parent, int glazed);

}  // namespace scenes
