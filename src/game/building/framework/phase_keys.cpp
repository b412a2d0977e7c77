/*
 * Turns phase keys into three spellings: the enumerator's name, the same in lower case, and the
 * converter's form, which is the lower-case name except for a few keys with a spelling of their
 * own. The key's numeric value is the index into a single name table, so the table and
 * `TypePhaseKey` must list the same keys in the same order. The table is read only in
 * `PhaseKeyName`; the other two functions build on it and inherit its empty answer for a value
 * outside the table.
 */
#include "game/building/framework/phase_keys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace game {
namespace {

// Entry n must spell the enumerator whose value is n: `WALL_1` has the value 5 and is the sixth
// name. Too many names fail to compile, but too few leave empty entries at the end, and two
// swapped names give each key the other's name without any error. A key inserted in the enum needs
// its name at the same position here. `kPhaseKeyCount` is derived from `WINDOW_DUST_2`, so a key
// appended after that one also needs the count moved to it. `BuildingManager` stores these names,
// so a changed spelling changes what is saved.
constexpr std::array<std::string_view, kPhaseKeyCount> kNames{"EMPTY",
                                                              "SIDE_WALK",
                                                              "FOUDATION",
                                                              "FLOOR_HOUSE",
                                                              "MIXING_SOLUTION",
                                                              "WALL_1",
                                                              "WALL_2",
                                                              "WALL_3",
                                                              "WALL_4",
                                                              "WALL_ANIMATION_1",
                                                              "WALL_ANIMATION_2",
                                                              "WALL_ANIMATION_3",
                                                              "WALL_ANIMATION_4",
                                                              "SELECT_PUTTY_KNIFE",
                                                              "SELECT_SCREWDRIVER",
                                                              "ROOF_BEAM",
                                                              "ROOF_BEAM_MIDDLE",
                                                              "ROOF_PAINT",
                                                              "ANIMATION_SCALE",
                                                              "HOUSE_EXTERIOR_WINDOW",
                                                              "HOUSE_EXTERIOR_DOOR",
                                                              "INTERIOR_GROUP",
                                                              "TREE_1",
                                                              "TREE_2",
                                                              "GRASS",
                                                              "FENCE",
                                                              "DOG_HOUSE",
                                                              "FINAL_VIEW",
                                                              "NEXT_FLOOR_COVERING",
                                                              "BALCONY",
                                                              "ROOF_PLANKS",
                                                              "ROOF_METAL_SHEETS",
                                                              "NEXT_FLOOR_BEAM",
                                                              "ROOF_BEAM_LAST",
                                                              "ROOF_BEAM_FIRST",
                                                              "INTERIOR_GROUP_FIRST",
                                                              "INTERIOR_GROUP_LAST",
                                                              "DOG_HOUSE_FIRST",
                                                              "DOG_HOUSE_LAST",
                                                              "ROOF_METAL_SHEETS_PROGRESS",
                                                              "WINDOW_BOLTS_1",
                                                              "WINDOW_BOLTS_2",
                                                              "DESTRUCTION_WINDOWS_1",
                                                              "DESTRUCTION_WINDOWS_2",
                                                              "DESTRUCTION_HOUSE_1",
                                                              "BALCONY_START",
                                                              "BENCH",
                                                              "BENCH_NAILS",
                                                              "WINDOW_DUST_1",
                                                              "WINDOW_DUST_2"};

}  // namespace

std::string_view PhaseKeyName(TypePhaseKey key) {
  // The cast turns a negative value into a very large index, so the single comparison below
  // rejects both ends: -1 and `kPhaseKeyCount` each give an empty name.
  const auto index = static_cast<std::size_t>(key);
  return index < kNames.size() ? kNames[index] : "";
}

std::string LowerCasePhaseKeyName(TypePhaseKey key) {
  std::string name(PhaseKeyName(key));
  std::ranges::transform(name, name.begin(),
                         [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
  return name;
}

std::string TypePhaseKeyConverter::ToString(TypePhaseKey key) {
  // The explicit cases differ from `LowerCasePhaseKeyName`, so the two functions are not
  // interchangeable: `HOUSE_EXTERIOR_WINDOW` gives "house_exterior_windows" here and
  // "house_exterior_window" there, and `EMPTY` gives an empty string here and "empty" there.
  switch (key) {
    case TypePhaseKey::EMPTY: return "";
    case TypePhaseKey::FOUDATION: return "foundation";
    case TypePhaseKey::ROOF_BEAM_MIDDLE: return "roof_bead_middle";
    case TypePhaseKey::HOUSE_EXTERIOR_WINDOW: return "house_exterior_windows";
    default: return LowerCasePhaseKeyName(key);
  }
}

}  // namespace game
