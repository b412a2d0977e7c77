#pragma once

#include <cstdint>

namespace game {

/// The analytics id of a farming step.
enum class FarmingTypePhase : std::uint8_t { EMPTY, CHOP, PROCESS, STOCK, EXIT, CLAY };

/// The kind of a farming scene.
enum class FarmingType : std::uint8_t { FARMING_WOOD, FARMING_BRICKS };

/// The farming kind in phase events. Its values equal those of the resource farmed.
enum class FarmingTypeEventID : std::uint8_t { FARMING_WOOD, FARMING_BRICKS };

/// Where a picked-up product is carried: in the log slots or in the board slots.
enum class AddingToInventory : std::uint8_t { RAW, READY };

}  // namespace game
