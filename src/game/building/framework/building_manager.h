#pragma once

#include <string>
#include <vector>

#include "game/building/framework/build_phase.h"

namespace game {

namespace LevelProgressBar {

/// The payload of `events::kLevelInitialized`.
struct ProgressBarData {
  std::vector<engine::Ref<BuildPhase>> Phases;  ///< The house's whole list, finished phases included.
};

}  // namespace LevelProgressBar

/// Runs one house's phases in order, from the first one that is not stored as complete.
class BuildingManager : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<BuildPhase>> _phases;
  std::vector<engine::Ref<engine::Object>> _disableAfterComplete;

  /// The plot's id; empty without a `Land` on the same object.
  std::string LAND_ID() const;
  /// Whether the last phase is complete. A house without phases is.
  bool Complete() const;
  /// The phases that were still to build when the house was loaded.
  const std::vector<engine::Ref<BuildPhase>>& Phases() const { return _phasesFiltrationToBuild; }
  /// None while the first phase after loading runs.
  engine::Ref<BuildPhase> CurrentPhase() const { return _currentPhase; }

  /// The first of `source` when nothing has run yet; else the one after `completePhase`, else any, that is not
  /// complete.
  static engine::Ref<BuildPhase> GetNextItemPhase(engine::Ref<BuildPhase> completePhase,
                                                  const std::vector<engine::Ref<BuildPhase>>& source);

  /// Tidies the house away without completing a phase.
  void ForceComplete();
  void StartNPhase(engine::Ref<BuildPhase> completePhase);
  /// The developer's shortcut: starts the next phase beside the running one.
  void OnClickNextPhase() { NextPhase(_currentPhase); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void TryLoad();
  void NextPhase(engine::Ref<BuildPhase> completePhase);
  void EndHouse();

  std::vector<engine::Ref<BuildPhase>> _phasesFiltrationToBuild;
  engine::Ref<BuildPhase> _currentPhase;
};

}  // namespace game
