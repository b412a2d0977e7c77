#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/object_template.h"

namespace game {

class EventData;
class Land;
class LandUI;
class Level;

/// A plot's marker on the city map. It loads the plot's house, and records and pays the plot when the house is done.
class LandShadow : public engine::Component {
 public:
  /// Being built, finished, still to come, and next.
  enum class TypeState : std::int32_t { BUILDING, COMPLETE, BLUE, GREEN };

  // Set by the scene.
  std::string _id;
  int _index = 0;        ///< Of the map camera's follow point.
  std::string _refland;  ///< The address of the house's template, which is built around the marker.
  engine::Ref<engine::Object> _shadowContainer;  ///< The ghost of the house.
  engine::Ref<engine::Object> _renderContainer;  ///< The finished house.
  engine::Ref<LandUI> _landUi;

  /// The build button has started the plot.
  engine::Signal<LandShadow&> onClick;

  const std::string& ID() const { return _id; }
  const std::string& RefLand() const { return _refland; }
  engine::Ref<Land> LandInstance() const { return _landInstance; }
  TypeState CurrentState() const { return _currentState; }
  /// Its house is loading or loaded.
  bool IsInProgress() const { return _processLoading || _landInstance; }
  /// No plot is in progress, and its city is the first unfinished one.
  bool CanStart() const;

  void SetState(TypeState state);
  void UpdateComponentsState();
  void Show();

  /// Begins to load the house, if it `CanStart`.
  void LoadLandBuilding();
  /// After a moment, hides the widget and the finished house and drops the house if it is loaded.
  void UnloadAndDespawn();
  void ForceCompleteBuildManager();
  /// Drops an unfinished house at once, leaving the plot still to come.
  void Abandon();

  void OnClickBuild();
  void OnClickView();
  void OnClickBack();

 private:
  void OnStart() override;
  void OnDestroy() override;

  Level& City() const;
  engine::Task LoadHouse();
  engine::Task UnloadLater();
  void RemoveHouse();
  void HideWidget();
  void OnStartBuildManager();
  void OnEndBuildManager(const EventData& manager);
  void FinishPlot();
  void Reward() const;

  TypeState _currentState = TypeState::BLUE;
  bool _processLoading = false;
  engine::Ref<Land> _landInstance;
  engine::ObjectTemplate _landResourceRef;
  engine::Ref<Land> _land;  ///< The house that ended last, on any plot.
  engine::Routine _unloading;
  engine::Routine _hidingGhost;
};

}  // namespace game
