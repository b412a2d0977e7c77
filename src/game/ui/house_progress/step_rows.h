#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object_template.h"
#include "engine/ui/image.h"
#include "game/ui/house_progress/icon_provider.h"

namespace game::LevelProgressBar {

/// The marker of one step.
class SubPhaseMarker : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Image> _image;

  LevelProgressBar::PhaseType PhaseType = LevelProgressBar::PhaseType::Empty;
  game::TypePhaseKey TypePhaseKey = game::TypePhaseKey::EMPTY;
  int ID = 0;

  void SetSprite(const engine::Sprite& sprite) const { _image->_sprite = sprite; }
};

/// A row of markers, one for each step of a stage, each at the start of its share of the row.
class LowerMarksHolder : public engine::Component {
 public:
  static constexpr int START_COORD = 13;
  static constexpr int FINISH_COORD = 230;

  // Set by the scene.
  std::shared_ptr<const IconProvider> _iconProvider;
  engine::ObjectTemplate _subPhaseMarkerPrefab;

  void Initialize(std::vector<PhaseData> stages) { _phaseDataList = std::move(stages); }
  const std::vector<engine::Ref<SubPhaseMarker>>& Markers() const { return _markers; }

  /// Shows that stage's steps. The row is left empty for a stage that is missing or has nothing to show.
  void CreateMarkers(int stageId);
  /// Ticks off the steps before this one.
  void SetMarkerAsCurrent(int id);
  void SetAllAsCompleted();

 private:
  void AddMarker(const SubPhaseData& step);

  std::vector<engine::Ref<SubPhaseMarker>> _markers;
  std::vector<PhaseData> _phaseDataList;
};

/// Where the house has come to.
struct StageAndStep {
  int stage = 0;
  int step = 0;
};

/// The row that follows the work. Once a stage's last step has started, the next move fills the bar, empties it and
/// only then shows the new stage.
class SubPhaseHolder : public LowerMarksHolder {
 public:
  engine::Signal<float> FillValueUpdated;

  bool NextIsGoingToBeAnimated() const { return _nextIsGoingToBeAnimated; }
  /// During a change of stage the move is only noted, and the latest one is shown afterwards.
  void UpdateMarkers(StageAndStep nums);
  /// The share of the markers that come before that step.
  float GetFillValueForMarkerWithID(int id) const;

 private:
  void ShowCurrentStep();
  engine::Task NextPhaseAnimation();

  StageAndStep _currentNums;
  bool _nextIsGoingToBeAnimated = false;
  bool _animationIsPlaying = false;
};

}  // namespace game::LevelProgressBar
