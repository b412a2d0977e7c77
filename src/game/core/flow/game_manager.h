#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object_template.h"

namespace game {

class EventData;
class Level;
class VarionConfig;

/// One entry of the remote city structure.
struct LevelStructure {
  std::string CityId;
};

/// The play loop of the game scene: which city is shown, what follows a finished house, and the restart. It lives on
/// through a farming scene, until the manager of the next game scene replaces it.
class GameManager : public engine::Component {
 public:
  static constexpr std::string_view GAME_SCENE = "Game";
  static constexpr std::string_view FLOW_ON_FINISH = "core_flow_onfinish";
  static constexpr std::string_view POPUP_MOTIVATION = "popup_motivation";
  static constexpr std::string_view POPUP_MOTIVATION_PLACEMENT = "popup_motivation_placement";
  static constexpr std::string_view GAME_RESTARTING = "GameRestarting";
  // The flows that go on to the next plot. Any other shows the level-complete panel and then starts the game over.
  static constexpr std::string_view kNextFlow = "next";
  static constexpr std::string_view kRewardPopupFlow = "reward_popup";

  // Set by the scene.
  std::vector<engine::ObjectTemplate> _levels;  ///< The cities in play order, each with a `Level` on its root.
  bool _motivationPopupEnabled = false;
  int _motivationPopupPlacement = 0;

  static engine::Ref<GameManager> Instance();

  /// The city that is shown; none before the manager's first frame and during farming.
  engine::Ref<Level> CurrentLevel() const { return _currentLevel; }
  /// -1 until a city is created.
  int LevelIndex() const { return _levelIndex; }
  int LevelCount() const { return static_cast<int>(_levels.size()); }
  /// Absent until the first house has ended.
  const std::optional<std::string>& FlowOnFinish() const { return _flowOnFinish; }
  /// Whether the flow goes on to the next plot rather than starting the game over.
  bool FlowGoesOn() const { return _flowOnFinish == kNextFlow || _flowOnFinish == kRewardPopupFlow; }

  /// Whether a house is loading or being built.
  bool IsBuilding() const;
  /// The one city in which a plot may start.
  bool IsFirstUnfinishedCity(const Level& city) const;
  /// Whether every plot in play is recorded as complete.
  bool IsEverythingFinished() const { return !FirstUnfinishedCity(); }

  void LoadLevel();
  void CreateLevel();
  void DestroyLevel();
  /// Ignored for an index without a city, and while a house is being built.
  void ChangeCity(int index);
  void ChangeCityVisible(const Level& city);

  /// Counts a finished plot and runs the end-of-level flow.
  void ToNextLevel() { AdvanceLevel({}); }
  /// The end of a flow that goes on: `Restart`, and back to the map. The motivation popup, which holds the flow up,
  /// calls this as it closes.
  void ContinueAfterLevel();
  /// Moves on to the next plot or city or, after the last of all, restarts the game.
  void Restart();
  /// Wipes the progress and loads the game scene again.
  void RestartGame();
  static void SendCityCompletedEvent();

  void CheckVarionConfig();
  void InitNewConfig(const VarionConfig& config);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void SortLevelsByConfig();
  void ApplyLevelsStructure();
  /// The prototype of that city's template.
  Level& City(int index) const;
  std::optional<int> FirstUnfinishedCity() const;
  /// Whether no plot in play is unfinished, other than that one.
  bool IsLastPlot(std::string_view landId) const;
  engine::Ref<Level> Instantiate(int index);

  void OnPhaseEnded();
  void OnStartBuildManager(const EventData& manager);
  void OnEndBuildManager(const EventData& manager);
  /// `finishedLandId` is the plot that is about to be recorded.
  void AdvanceLevel(std::string_view finishedLandId);
  engine::Task OnLevelChange();

  engine::Ref<Level> _currentLevel;
  std::vector<engine::Ref<Level>> _levelsInstances;
  std::optional<std::string> _flowOnFinish;
  int _countPhases = 0;
  int _levelIndex = -1;
  bool _ignoresLevelsStructure = false;
};

}  // namespace game
