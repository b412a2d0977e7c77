#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/object_template.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class EventData;
class LandShadow;

/// A city: its plots in play order, and which of them is next. The questions also work on a template's prototype.
class Level : public engine::Component {
 public:
  /// Seconds on the wall clock for which what is unloaded stays in view.
  static constexpr double kUnloadDelay = 0.7;

  // Set by the scene.
  std::string _id;
  int _debugLevel = 0;
  std::vector<std::string> _landRefs;  ///< The address of each plot's house, for `LoadAndSpawn`.
  std::vector<engine::Ref<LandShadow>> _landsShadow;
  engine::Ref<engine::VirtualCamera> _camera;

  const std::string& Id() const { return _id; }
  const std::vector<engine::Ref<LandShadow>>& LandShadows() const { return _landsShadow; }
  int CountLands() const { return static_cast<int>(_landsShadow.size()); }
  /// The plots that are not recorded as complete.
  int GetBlueCount() const;
  /// The plots as the remote level structure would have them.
  std::vector<engine::Ref<LandShadow>> ConfiguredLands() const;

  /// The plot whose house is loaded or loading; none on the map.
  engine::Ref<LandShadow> CurrentLand() const { return _currentLand; }
  void SetCurrentLand(engine::Ref<LandShadow> land) { _currentLand = land; }
  /// Whether any plot's house is loading or loaded. Nothing else starts meanwhile.
  bool IsBuilding() const;
  /// The first plot that is next or still to come, if any.
  engine::Ref<LandShadow> GetNextLand() const;

  /// Sets the plots' states from the record. Without the map, or back from farming, also starts the next plot.
  void LoadLands();
  /// Does nothing for none, or for a plot that cannot start.
  void LoadLand(engine::Ref<LandShadow> target);
  /// The developer's jump: gives up the current house for that plot's. An index outside the city, or a plot that is
  /// finished, is logged and changes nothing.
  void LoadLand(int index);
  /// Goes on after a finished house: to the map, or without it to the next plot.
  void LoadNextLand();
  /// Shows the map at the plot after the one finished last. Does nothing without one, or while a house is being built.
  void FocusNextLandShadow();
  void ShowShadows();

  engine::Task LoadAndSpawn(int index);
  engine::Task UnloadAndDespawn(int index);
  static void DeleteSave();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnClickLandShadow();
  void OnCompleteBuildManager(const EventData& manager);
  void ShowMapAtNextLand();
  void ReleaseResources();
  void ReleaseResource(std::size_t slot);

  std::vector<engine::Ref<engine::Object>> _landInstances;
  std::vector<engine::ObjectTemplate> _landResourceRefs;
  engine::Ref<LandShadow> _currentLand;
  engine::Ref<LandShadow> _nextLandShadow;
};

/// A tag without behaviour.
class LevelGenerator : public engine::Component {};

}  // namespace game
