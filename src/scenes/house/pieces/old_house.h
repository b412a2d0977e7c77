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
inline constexpr engine::Bounds kOldHouseWalls{{-2.4F, 0, -1.5F}, {2.4F, 2.5F, 2.5F}};
/// The walls with the eaves and the chimney.
inline constexpr engine::Bounds kOldHouseOutline{{-2.7F, 0, -1.9F}, {2.7F, 4.8F, 2.9F}};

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
