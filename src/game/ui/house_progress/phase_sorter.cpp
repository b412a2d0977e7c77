#include "game/ui/house_progress/phase_sorter.h"

#include <algorithm>
#include <array>

#include "game/building/framework/build_phase.h"

namespace game::LevelProgressBar {

using namespace engine;
using enum TypePhaseKey;

namespace {

constexpr std::array kForbiddenSubPhases{
    SELECT_SCREWDRIVER, SELECT_PUTTY_KNIFE, ROOF_BEAM,        ROOF_BEAM_MIDDLE, EMPTY,
    WALL_ANIMATION_1,   WALL_ANIMATION_2,   WALL_ANIMATION_3, WALL_ANIMATION_4};

}  // namespace

PhaseType PhaseConverter::GetDictionaryValue(TypePhaseKey key) {
  switch (key) {
    case SIDE_WALK:
    case FOUDATION:
    case FLOOR_HOUSE: return PhaseType::Tiles;
    case MIXING_SOLUTION:
    case WALL_1:
    case WALL_2:
    case WALL_3:
    case WALL_4: return PhaseType::Walls;
    case ROOF_BEAM_MIDDLE:
    case BALCONY:
    case NEXT_FLOOR_BEAM:
    case NEXT_FLOOR_COVERING: return PhaseType::NextFloor;
    case ROOF_BEAM_LAST:
    case ROOF_BEAM:
    case ROOF_BEAM_FIRST:
    case ROOF_PLANKS:
    case ROOF_METAL_SHEETS_PROGRESS:
    case ROOF_METAL_SHEETS:
    case ROOF_PAINT: return PhaseType::Roof;
    case INTERIOR_GROUP:
    case INTERIOR_GROUP_FIRST:
    case INTERIOR_GROUP_LAST:
    case HOUSE_EXTERIOR_WINDOW:
    case WINDOW_DUST_1:
    case WINDOW_DUST_2:
    case HOUSE_EXTERIOR_DOOR:
    case WINDOW_BOLTS_1:
    case WINDOW_BOLTS_2: return PhaseType::Interior;
    case DOG_HOUSE:
    case DOG_HOUSE_FIRST:
    case DOG_HOUSE_LAST:
    case BENCH:
    case BENCH_NAILS:
    case TREE_1:
    case TREE_2:
    case GRASS:
    case FENCE: return PhaseType::Exterior;
    case DESTRUCTION_HOUSE_1:
    case DESTRUCTION_WINDOWS_1:
    case DESTRUCTION_WINDOWS_2: return PhaseType::Destruction;
    default: return PhaseType::Empty;
  }
}

void PhaseData::AddSubPhase(const SubPhaseData& sub) {
  if (std::ranges::count(kForbiddenSubPhases, sub.BuildPhase->KeyPhase()) == 0) _subPhases.push_back(sub);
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
    const bool isGroup = phase->Nodes().size() >= 2;
    if (opensStage || !isGroup) stages.back().AddSubPhase({phase, _subPhaseId++});
    if (isGroup) {
      for (const Ref<BuildPhase>& child : phase->Nodes()) stages.back().AddSubPhase({child, _subPhaseId++});
    }
    _lastPhaseType = type;
  }
  return stages;
}

}  // namespace game::LevelProgressBar
