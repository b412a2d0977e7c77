#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// The identity of a construction step.
enum class TypePhaseKey : std::int32_t {
  EMPTY,
  SIDE_WALK,
  FOUDATION,
  FLOOR_HOUSE,
  MIXING_SOLUTION,
  WALL_1,
  WALL_2,
  WALL_3,
  WALL_4,
  WALL_ANIMATION_1,
  WALL_ANIMATION_2,
  WALL_ANIMATION_3,
  WALL_ANIMATION_4,
  SELECT_PUTTY_KNIFE,
  SELECT_SCREWDRIVER,
  ROOF_BEAM,
  ROOF_BEAM_MIDDLE,
  ROOF_PAINT,
  ANIMATION_SCALE,
  HOUSE_EXTERIOR_WINDOW,
  HOUSE_EXTERIOR_DOOR,
  INTERIOR_GROUP,
  TREE_1,
  TREE_2,
  GRASS,
  FENCE,
  DOG_HOUSE,
  FINAL_VIEW,
  NEXT_FLOOR_COVERING,
  BALCONY,
  ROOF_PLANKS,
  ROOF_METAL_SHEETS,
  NEXT_FLOOR_BEAM,
  ROOF_BEAM_LAST,
  ROOF_BEAM_FIRST,
  INTERIOR_GROUP_FIRST,
  INTERIOR_GROUP_LAST,
  DOG_HOUSE_FIRST,
  DOG_HOUSE_LAST,
  ROOF_METAL_SHEETS_PROGRESS,
  WINDOW_BOLTS_1,
  WINDOW_BOLTS_2,
  DESTRUCTION_WINDOWS_1,
  DESTRUCTION_WINDOWS_2,
  DESTRUCTION_HOUSE_1,
  BALCONY_START,
  BENCH,
  BENCH_NAILS,
  WINDOW_DUST_1,
  WINDOW_DUST_2,
};
inline constexpr int kPhaseKeyCount = static_cast<int>(TypePhaseKey::WINDOW_DUST_2) + 1;

/// The identity of a step in analytics; `EMPTY` is not reported.
enum class TypeEventID : std::int32_t {
  EMPTY,
  FLOOR_HOUSE,
  SIDE_WALK,
  WALL_1,
  WALL_2,
  WALL_3,
  WALL_4,
  TILE_TREE,
  GRASS,
  ROOF_MIDDLE,
  ROOF,
  ROOF_PAINT,
  CEMENT,
  WATER,
  MIXER,
  EXTERIOR_SELECT,
  TREE,
  FENCE,
  INTERIOR_1,
  INTERIOR_2,
  INTERIOR_3,
  INTERIOR_4,
  FOUNDATION,
  DOG_HOUSE,
  WINDOW_BOLTS_1,
  WINDOW_BOLTS_2,
  DESTRUCTION_WINDOWS_1,
  DESTRUCTION_WINDOWS_2,
  DESTRUCTION_HOUSE_1,
  BENCH,
  BENCH_NAILS,
  WINDOW_DUST_1,
  WINDOW_DUST_2,
};

/// The enumerator's name, such as "WALL_1": what `Saves::CurrentPhase` holds.
std::string_view PhaseKeyName(TypePhaseKey key);
/// The same in lower case: how resource costs name a phase.
std::string LowerCasePhaseKeyName(TypePhaseKey key);

struct TypePhaseKeyConverter {
  /// How level structures and reward tables name a phase. Empty for a value that is no key.
  static std::string ToString(TypePhaseKey key);
};

}  // namespace game
