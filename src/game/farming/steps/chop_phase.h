#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object_template.h"
#include "game/farming/steps/farming_phase.h"

namespace game {

class Backpack;

/// A tree to fell. The trigger on its object is the axe's reach; it falls toward its own +z.
class FarmingTree : public FarmingPhase {
 public:
  static constexpr std::string_view WOOD_CHOP_SPEED = "woodChopSpeed";
  static constexpr int COUNT_LOGS = 3;
  static constexpr int DEFAULT_CUT_DOWN = 4;

  // Set by the scene.
  engine::ObjectTemplate _logPrefab;

  /// When it has hit the ground, just before its logs are handed over.
  engine::Signal<> OnTreeCutDown;

  /// One blow of the axe. The logs go to the backpack of the last blow.
  void HittingTheTree(Backpack& backpack);
  /// From the blow that fells it.
  bool IsCutDown() const { return _treeCutDown; }

 private:
  void OnCreate() override;

  void BecomeLogs();

  bool _treeCutDown = false;
  int _countStrokes = 0;
  int _countCutDown = DEFAULT_CUT_DOWN;
  engine::Ref<Backpack> _backpack;
};

/// Completes when all of its trees are down.
class ChopPhase : public FarmingPhase {
 public:
  // Set by the scene.
  std::vector<engine::Ref<FarmingTree>> _trees;

  void Init(Completion callback) override;

 private:
  void HandleTreeCutDown();

  int _countCutDownTree = 0;
};

}  // namespace game
