/*
 * Turns an ordered list of build phases into stages with numbered steps. A fixed table maps a
 * phase's key to a kind of stage, and a new stage opens when the kind differs from that of the
 * phase before, so one kind can give two stages if another falls between. The stage counter lives
 * in the sorter and Sort does not reset it, so numbering from 0 needs a new sorter for each house.
 */
#include "game/ui/house_progress/phase_sorter.h"

#include <algorithm>
#include <array>
#include <map>

#include "game/building/framework/build_phase.h"

namespace game::LevelProgressBar {

using namespace engine;
using enum TypePhaseKey;

namespace {

// A key stands under one kind only, so the order of the search does not matter. The order of keys
// within a list has no effect either.
const std::map<PhaseType, std::vector<TypePhaseKey>> Dictionary{
    {PhaseType::Tiles, {SIDE_WALK, FOUDATION, FLOOR_HOUSE}},
    {PhaseType::Walls, {MIXING_SOLUTION, WALL_1, WALL_2, WALL_3, WALL_4}},
    {PhaseType::NextFloor, {ROOF_BEAM_MIDDLE, BALCONY, NEXT_FLOOR_BEAM, NEXT_FLOOR_COVERING}},
    {PhaseType::Roof,
     {ROOF_BEAM_LAST, ROOF_BEAM, ROOF_BEAM_FIRST, ROOF_PLANKS, ROOF_METAL_SHEETS_PROGRESS, ROOF_METAL_SHEETS,
      ROOF_PAINT}},
    {PhaseType::Interior,
     {INTERIOR_GROUP, INTERIOR_GROUP_FIRST, INTERIOR_GROUP_LAST, HOUSE_EXTERIOR_WINDOW, WINDOW_DUST_1, WINDOW_DUST_2,
      HOUSE_EXTERIOR_DOOR, WINDOW_BOLTS_1, WINDOW_BOLTS_2}},
    {PhaseType::Exterior,
     {DOG_HOUSE, DOG_HOUSE_FIRST, DOG_HOUSE_LAST, BENCH, BENCH_NAILS, TREE_1, TREE_2, GRASS, FENCE}},
    {PhaseType::Destruction, {DESTRUCTION_HOUSE_1, DESTRUCTION_WINDOWS_1, DESTRUCTION_WINDOWS_2}},
};

// These give no step, yet such a phase can still open a stage, because Sort opens it before
// AddSubPhase filters.
constexpr std::array _forbiddenSubPhases{
    SELECT_SCREWDRIVER, SELECT_PUTTY_KNIFE, ROOF_BEAM,        ROOF_BEAM_MIDDLE, EMPTY,
    WALL_ANIMATION_1,   WALL_ANIMATION_2,   WALL_ANIMATION_3, WALL_ANIMATION_4};

}  // namespace

PhaseType PhaseConverter::GetDictionaryValue(TypePhaseKey key) {
  for (const auto& [type, keys] : Dictionary) {
    if (std::ranges::count(keys, key) > 0) return type;
  }
  return PhaseType::Empty;
}

void PhaseData::AddSubPhase(const SubPhaseData& sub) {
  if (std::ranges::count(_forbiddenSubPhases, sub.BuildPhase->KeyPhase()) == 0) _subPhases.push_back(sub);
}

std::vector<PhaseData> PhaseSorter::Sort(const std::vector<Ref<BuildPhase>>& phases) {
  std::vector<PhaseData> stages;
  for (const Ref<BuildPhase>& phase : phases) {
    const PhaseType type = PhaseConverter::GetDictionaryValue(phase->KeyPhase());
    const bool opensStage = stages.empty() || type != _lastPhaseType;
    if (opensStage) {
      PhaseData& stage = stages.emplace_back();
      stage.Type = type;
      stage.ID = _phaseId++;
      _subPhaseId = 0;
    }
    // A phase with a single child counts as a plain step, and that child gets none.
    const bool isGroup = phase->Nodes().size() >= 2;
    // The number is used up even if the step is then left out. A roof stage that opens with a
    // ROOF_BEAM group of two spends 0 on ROOF_BEAM, and the children get 1 and 2.
    if (opensStage || !isGroup) stages.back().AddSubPhase({phase, _subPhaseId++});
    if (isGroup) {
      // Children join their parent's stage, whatever kind their own keys map to.
      for (const Ref<BuildPhase>& child : phase->Nodes()) stages.back().AddSubPhase({child, _subPhaseId++});
    }
    _lastPhaseType = type;
  }
  return stages;
}

}  // namespace game::LevelProgressBar
