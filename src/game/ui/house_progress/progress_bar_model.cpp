/*
 * Drives the row of steps and the fill bar from level and phase events. The level event builds the
 * stages and hands them to the row; a started phase is then looked up in those same stages, so it
 * has no effect before they exist. The row answers with fill values, which reach the view through
 * a signal that is connected while the model is enabled.
 */
#include "game/ui/house_progress/progress_bar_model.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/building/framework/build_phase.h"
#include "game/building/framework/building_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/ui/house_progress/progress_bar_view.h"
#include "game/ui/house_progress/step_rows.h"

namespace game::LevelProgressBar::ProgressBarDev {

using namespace engine;
using enum TypePhaseKey;

namespace {

/// Left out of the stages, and ignored when they start.
constexpr std::array _forbiddenSubPhases{SELECT_SCREWDRIVER, SELECT_PUTTY_KNIFE, EMPTY,
                                         WALL_ANIMATION_1,   WALL_ANIMATION_2,   WALL_ANIMATION_3,
                                         WALL_ANIMATION_4,   FINAL_VIEW};
/// Also ignored when they start: their children move the row.
constexpr std::array _forbiddenSubPhasesToUpdateAndDraw{ROOF_BEAM, ROOF_BEAM_MIDDLE, INTERIOR_GROUP, DOG_HOUSE};
constexpr float kFarewellTime = 1;

// The null test comes first, so the key is read only from a phase that exists.
bool IsLeftOut(const Ref<BuildPhase>& phase) {
  return !phase || std::ranges::count(_forbiddenSubPhases, phase->KeyPhase()) > 0;
}

/// The last place of a phase that has several.
std::optional<StageAndStep> PlaceOf(const Ref<BuildPhase>& phase, const std::vector<PhaseData>& stages) {
  std::optional<StageAndStep> place;
  for (const PhaseData& stage : stages) {
    for (const SubPhaseData& step : stage.SubPhases()) {
      // IDs are returned, not positions in the vectors, because step numbers may have gaps and
      // markers are compared by ID.
      if (step.BuildPhase == phase) place = StageAndStep{stage.ID, step.ID};
    }
  }
  return place;
}

}  // namespace

void ProgressBarModel::OnCreate() {
  // Done on creation and not in OnEnable, so enabling the model again does not hide a bar that is
  // showing.
  _progressBarView->GetObject().SetActive(false);
}

void ProgressBarModel::OnEnable() {
  EventManager::StartListening(events::kLevelInitialized, *this, &ProgressBarModel::BuildStages);
  EventManager::StartListening(events::kPhaseStarted, *this, &ProgressBarModel::MoveRow);
  EventManager::StartListening(events::kPhaseEnded, *this, &ProgressBarModel::TryDisableProgressBar);
  _subPhaseHolder->FillValueUpdated.Add(*_progressBarView, &ProgressBarView::Fill);
}

// Undoes each connection made in OnEnable; otherwise enabling again would add them a second time.
void ProgressBarModel::OnDisable() {
  EventManager::StopListening(*this);
  _subPhaseHolder->FillValueUpdated.Remove(*_progressBarView, &ProgressBarView::Fill);
}

void ProgressBarModel::BuildStages(const EventData& house) {
  const auto* data = house.Value<ProgressBarData>();
  // An event without this data leaves the former stages in place.
  if (data == nullptr) return;
  std::vector<Ref<BuildPhase>> phases = data->Phases;
  // Must come before the sort. These keys map to Empty, so WALL_1, WALL_ANIMATION_1, WALL_2 would
  // otherwise split into three stages instead of one. Only top-level phases are removed here;
  // children are filtered by AddSubPhase.
  std::erase_if(phases, IsLeftOut);
  _phaseDataList = PhaseSorter().Sort(phases);
  _subPhaseHolder->Initialize(_phaseDataList);
  _progressBarView->FillInstantly(0);
  // The setting affects only whether the bar is shown. The stages are built either way, so
  // Stages() is filled with the bar off too.
  if (Saves::ProgressBarEnable().Value()) _progressBarView->GetObject().SetActive(true);
}

void ProgressBarModel::MoveRow(const EventData& phase) {
  const Ref<BuildPhase> started = phase.As<BuildPhase>();
  if (IsLeftOut(started) || std::ranges::count(_forbiddenSubPhasesToUpdateAndDraw, started->KeyPhase()) > 0) return;
  if (const auto place = PlaceOf(started, _phaseDataList)) _subPhaseHolder->UpdateMarkers(*place);
}

Task ProgressBarModel::PreDisablingAnimation() {
  _subPhaseHolder->SetAllAsCompleted();
  // This only starts the fill, which is over well before the wait below ends.
  _progressBarView->Fill(1);
  co_await Delay(kFarewellTime);
}

}  // namespace game::LevelProgressBar::ProgressBarDev
