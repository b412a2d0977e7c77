/*
 * Shows one stage's steps as markers and sends out the matching fill value. A move is stored
 * first, then shown at once or, if the last marker had been reached, after a coroutine has filled
 * and emptied the bar. One flag says that the next move changes the stage, the other that the
 * change is running. Initialize must supply the stages first, or the row stays empty.
 */
#include "game/ui/house_progress/step_rows.h"

#include <algorithm>
#include <array>

#include "game/building/framework/build_phase.h"

namespace game::LevelProgressBar {

using namespace engine;
using enum TypePhaseKey;

namespace {

// Steps with these keys stay in their stage and can be the current one; they just get no marker.
constexpr std::array _forbiddenMarkersToDraw{
    ROOF_BEAM_FIRST, DOG_HOUSE_FIRST, INTERIOR_GROUP_FIRST, ROOF_METAL_SHEETS_PROGRESS,
    DOG_HOUSE,       WINDOW_BOLTS_1,  WINDOW_BOLTS_2,       BALCONY_START};
// Both pauses are longer than the view's quarter-second fill. Fills do not stop one another, so a
// shorter pause would let two overlap.
constexpr float kFullPause = 0.5F;
constexpr float kEmptyPause = 0.3F;

/// Phases of no kind at the very start of a house, which have no stage to join.
bool IsPrelude(const PhaseData& stage) {
  return stage.ID == 0 && stage.Type == PhaseType::Empty;
}

}  // namespace

void LowerMarksHolder::CreateMarkers(int stageId) {
  for (const Ref<SubPhaseMarker>& marker : _markers) marker->GetObject().DestroyNow();
  _markers.clear();
  const auto stage = std::ranges::find(_phaseDataList, stageId, &PhaseData::ID);
  if (stage == _phaseDataList.end() || IsPrelude(*stage)) return;

  for (const SubPhaseData& step : stage->SubPhases()) {
    // The house may be gone by the end of a change of stage.
    if (step.BuildPhase && std::ranges::count(_forbiddenMarkersToDraw, step.BuildPhase->KeyPhase()) == 0) {
      AddMarker(step);
    }
  }
  int x = START_COORD;
  for (const Ref<SubPhaseMarker>& marker : _markers) {
    marker->GetObject().SetLocalPosition({x, 0, 0});
    // Runs only when there is a marker, so the size is not zero here. Five markers are 217 / 5 =
    // 43 apart: 13, 56, 99, 142 and 185.
    x += (FINISH_COORD - START_COORD) / static_cast<int>(_markers.size());
  }
}

void LowerMarksHolder::AddMarker(const SubPhaseData& step) {
  const TypePhaseKey key = step.BuildPhase->KeyPhase();
  auto& marker = _subPhaseMarkerPrefab.Instantiate(GetObject()).Get<SubPhaseMarker>();
  marker.SetSprite(_iconProvider->IconOf(key));
  marker.PhaseType = PhaseConverter::GetDictionaryValue(key);
  marker.TypePhaseKey = key;
  marker.ID = step.ID;
  _markers.emplace_back(marker);
}

// Puts no icon back, so going to an earlier step relies on CreateMarkers having just rebuilt the
// row.
void LowerMarksHolder::SetMarkerAsCurrent(int id) {
  for (const Ref<SubPhaseMarker>& marker : _markers) {
    if (marker->ID < id) marker->SetSprite(_iconProvider->CompletionSprite);
  }
}

void LowerMarksHolder::SetAllAsCompleted() {
  for (const Ref<SubPhaseMarker>& marker : _markers) marker->SetSprite(_iconProvider->CompletionSprite);
}

void SubPhaseHolder::UpdateMarkers(StageAndStep nums) {
  // Stored before the test below, so that a running change ends by showing the latest place.
  _currentNums = nums;
  if (_animationIsPlaying) return;
  if (_nextIsGoingToBeAnimated) {
    _nextIsGoingToBeAnimated = false;
    StartAsync(NextPhaseAnimation());
  } else {
    ShowCurrentStep();
  }
}

void SubPhaseHolder::ShowCurrentStep() {
  CreateMarkers(_currentNums.stage);
  SetMarkerAsCurrent(_currentNums.step);
  // The test for an empty row must come first, as back() needs an element.
  _nextIsGoingToBeAnimated = !Markers().empty() && Markers().back()->ID == _currentNums.step;
  FillValueUpdated(GetFillValueForMarkerWithID(_currentNums.step));
}

Task SubPhaseHolder::NextPhaseAnimation() {
  _animationIsPlaying = true;
  FillValueUpdated(1);
  SetAllAsCompleted();
  co_await Delay(kFullPause);
  FillValueUpdated(0);
  co_await Delay(kEmptyPause);
  _animationIsPlaying = false;
  ShowCurrentStep();
}

float SubPhaseHolder::GetFillValueForMarkerWithID(int id) const {
  if (Markers().empty()) return 0;
  const auto passed =
      std::ranges::count_if(Markers(), [id](const Ref<SubPhaseMarker>& marker) { return marker->ID < id; });
  // With markers 1, 2 and 4, step 4 gives 2/3. So does step 3, which has no marker: only the
  // markers before the step count.
  return static_cast<float>(passed) / static_cast<float>(Markers().size());
}

}  // namespace game::LevelProgressBar
