#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/entity.h"
#include "game/building/framework/phase_keys.h"

namespace game {
class BuildPhase;
}

namespace game::LevelProgressBar {

/// The kind of a stage of the house.
enum class PhaseType : std::uint8_t { Empty, Tiles, Walls, NextFloor, Roof, Interior, Exterior, Destruction };

struct PhaseConverter {
  /// `Empty` for a key that belongs to no kind of stage.
  static PhaseType GetDictionaryValue(TypePhaseKey key);
};

/// One step of a stage.
struct SubPhaseData {
  engine::Ref<game::BuildPhase> BuildPhase;
  int ID = 0;  ///< Its number within the stage. Numbers may have gaps.
};

/// One stage: a run of phases of the same kind.
class PhaseData {
 public:
  PhaseType Type = PhaseType::Empty;
  int ID = 0;  ///< From 0, in the order of the house.

  const std::vector<SubPhaseData>& SubPhases() const { return _subPhases; }
  /// Leaves out the steps that only host or prepare others.
  void AddSubPhase(const SubPhaseData& sub);

 private:
  std::vector<SubPhaseData> _subPhases;
};

/// Groups one house's phases into stages.
class PhaseSorter {
 public:
  /// A phase with two children or more gives a step for each, and one of its own only when it opens a stage.
  std::vector<PhaseData> Sort(const std::vector<engine::Ref<BuildPhase>>& phases);

 private:
  PhaseType _lastPhaseType = PhaseType::Empty;
  int _phaseId = 0;
  int _subPhaseId = 0;
};

}  // namespace game::LevelProgressBar
