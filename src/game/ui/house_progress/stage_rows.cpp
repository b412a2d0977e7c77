/*
 * Builds a row of stage markers and restyles it as the current stage moves. CreateMarkers replaces
 * the whole row; SetMarkerAsCurrent then sets every marker afresh from its ID, so it can go back
 * as well as forward.
 */
#include "game/ui/house_progress/stage_rows.h"

namespace game::LevelProgressBar {

using namespace engine;

void Marker::MakeSmall() const {
  constexpr float kSmallScale = 0.6F;
  GetObject().SetLocalScale(Vec3(kSmallScale));
}

void Marker::MakeBig() const {
  GetObject().SetLocalScale(kOne);
}

void MarksHolder::CreateMarkers(const std::vector<PhaseData>& stages) {
  for (const Ref<Marker>& marker : _markers) marker->GetObject().DestroyNow();
  _markers.clear();
  for (const PhaseData& stage : stages) {
    if (stage.Type == PhaseType::Empty) break;
    auto& marker = _markerPrefab.Instantiate(GetObject()).Get<Marker>();
    marker.SetSprite(_iconProvider->IconOf(stage.Type));
    marker.PhaseType = stage.Type;
    marker.ID = stage.ID;
    _markers.emplace_back(marker);
  }
  // Keeps the division below from dividing by zero.
  if (_markers.empty()) return;

  // Four markers get 215 / 4 = 53 units each, so they stand at 41, 94, 147 and 200.
  const int share = (FINISH_COORD - START_COORD) / static_cast<int>(_markers.size());
  int x = START_COORD + share / 2;
  for (const Ref<Marker>& marker : _markers) {
    marker->GetObject().SetLocalPosition({x, 0, 0});
    x += share;
  }
}

void MarksHolder::SetMarkerAsCurrent(int id) {
  for (const Ref<Marker>& marker : _markers) {
    marker->Passed = marker->ID < id;
    marker->SetSprite(marker->Passed ? _iconProvider->CompletionSprite : _iconProvider->IconOf(marker->PhaseType));
    if (marker->ID == id) {
      marker->MakeBig();
    } else {
      marker->MakeSmall();
    }
  }
}

}  // namespace game::LevelProgressBar
