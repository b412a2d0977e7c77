/*
 * Numbers the sounds and gives each number its name as text. The enumerators count up from 0
 * without gaps, so a value serves directly as the index into the names, as SoundSystem does for
 * its error message.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

/// Every sound of the game. Each has a recipe of the same name, in lower case, in content/sounds.
enum class SoundEvents : std::uint8_t {
  MUSIC,
  BUTTON_CLICK,
  WATER_FLOATING,
  CEMENT_FLOATING,
  MIXER,
  PUTT_KNIFE_GET,
  SOLUTION_PUT,
  SOLUTION_SMEARING,
  BRICK_PUTT_ON,
  PUTT_KNIFE_TOOK,
  WIN,
  TILE_PUT,
  DRILL,
  INTERIOR_ITEM_PLACING,
  PAINTING,
  LAWN_MOWER,
  SHOVEL,
  WALL_BUILDING_ANIMATION,
  BRICK_ALIGN,
  FENCE_PUT,
  HOUSE_BUILDING_ANIMATION,
  DOOR_INSTALLATION,
  WINDOW_INSTALLATION,
  BACKGROUND,
  DESTRUCTION_WINDOW,
  DESTRUCTION_HOUSE,
  NAIL_HAMMER,
  DROP_LOG,
  COLLECT_BOARD,
  FELLING_TREE,
  BOLT_TIGHTENING,
};

/// In the order of the values.
inline constexpr auto kSoundEventNames = std::to_array<std::string_view>({
    "MUSIC",
    "BUTTON_CLICK",
    "WATER_FLOATING",
    "CEMENT_FLOATING",
    "MIXER",
    "PUTT_KNIFE_GET",
    "SOLUTION_PUT",
    "SOLUTION_SMEARING",
    "BRICK_PUTT_ON",
    "PUTT_KNIFE_TOOK",
    "WIN",
    "TILE_PUT",
    "DRILL",
    "INTERIOR_ITEM_PLACING",
    "PAINTING",
    "LAWN_MOWER",
    "SHOVEL",
    "WALL_BUILDING_ANIMATION",
    "BRICK_ALIGN",
    "FENCE_PUT",
    "HOUSE_BUILDING_ANIMATION",
    "DOOR_INSTALLATION",
    "WINDOW_INSTALLATION",
    "BACKGROUND",
    "DESTRUCTION_WINDOW",
    "DESTRUCTION_HOUSE",
    "NAIL_HAMMER",
    "DROP_LOG",
    "COLLECT_BOARD",
    "FELLING_TREE",
    "BOLT_TIGHTENING",
});
// Compares 31 names with the last value, 30, plus 1. It catches a missing name but not two that
// are swapped, and a new last enumerator has to be named here.
static_assert(kSoundEventNames.size() == static_cast<std::size_t>(SoundEvents::BOLT_TIGHTENING) + 1);

}  // namespace game
