#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/ui/house_progress/phase_sorter.h"

namespace game {
class EventData;
}

namespace game::LevelProgressBar {

class SubPhaseHolder;

namespace ProgressBarDev {

class PhaseHolder;
class ProgressBarView;

/// Runs the house's progress bar from the bus. It stands outside the view's object, which it hides until a house starts
/// with the bar enabled in the settings.
class ProgressBarModel : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<PhaseHolder> _phaseHolder;  ///< May be none: the model leaves it alone.
  engine::Ref<SubPhaseHolder> _subPhaseHolder;
  engine::Ref<ProgressBarView> _progressBarView;

  /// Shows the stage as finished, and gives the player a second to see it.
  engine::Task PreDisablingAnimation();
  /// The stages of the house in progress, as its bar shows them.
  const std::vector<PhaseData>& Stages() const { return _phaseDataList; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void BuildStages(const EventData& house);
  void MoveRow(const EventData& phase);
  /// The end of a phase leaves the bar as it is.
  void TryDisableProgressBar() {}

  std::vector<PhaseData> _phaseDataList;
};

}  // namespace ProgressBarDev
}  // namespace game::LevelProgressBar
