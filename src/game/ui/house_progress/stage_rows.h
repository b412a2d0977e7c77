#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object_template.h"
#include "engine/ui/image.h"
#include "game/ui/house_progress/icon_provider.h"

namespace game::LevelProgressBar {

/// The marker of one stage.
class Marker : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Image> _image;

  bool Passed = false;
  LevelProgressBar::PhaseType PhaseType = LevelProgressBar::PhaseType::Empty;
  int ID = 0;

  void SetSprite(const engine::Sprite& sprite) const { _image->_sprite = sprite; }
  void MakeSmall() const;
  void MakeBig() const;
};

/// A row of markers, one for each stage of a house, each in the middle of its share of the row.
class MarksHolder : public engine::Component {
 public:
  static constexpr int START_COORD = 15;
  static constexpr int FINISH_COORD = 230;

  // Set by the scene.
  std::shared_ptr<const IconProvider> _iconProvider;
  engine::ObjectTemplate _markerPrefab;

  const std::vector<engine::Ref<Marker>>& Markers() const { return _markers; }
  /// Shows the stages up to the first one of no kind.
  void CreateMarkers(const std::vector<PhaseData>& stages);
  /// That stage's marker is the big one, and those before it are ticked off.
  void SetMarkerAsCurrent(int id);

 private:
  std::vector<engine::Ref<Marker>> _markers;
};

/// The view of a row of stages that draws nothing of its own.
class PhaseMarkerHolderView : public engine::Component {
 public:
  void CreateMarkers(const std::vector<PhaseData>& /*stages*/) {}
};

namespace ProgressBarDev {

/// The row of stages that can stand above the bar.
class PhaseHolder : public MarksHolder {};

}  // namespace ProgressBarDev
}  // namespace game::LevelProgressBar
