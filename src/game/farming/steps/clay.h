#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/object_template.h"
#include "game/farming/steps/farming_phase.h"

namespace game {

class Backpack;
class ProcessingMachine;

/// The clay pit. The trigger on its object is the shovel's reach. It completes with its last block.
class Clay : public FarmingPhase {
 public:
  static constexpr int DEFAULT_BRICKS_BRING_SPEED = 6;  ///< Blocks in the pit.
  // What each block takes from the clay and adds to the ground, in the first half of the digging and in the second.
  static constexpr float FIRST_CLAY_SIZE_DIFFERENCE = 0.15F;
  static constexpr float SECOND_CLAY_SIZE_DIFFERENCE = 0.03F;
  static constexpr float FIRST_LAND_SIZE_DIFFERENCE = 0.000306F;
  static constexpr float SECOND_LAND_SIZE_DIFFERENCE = 0.000067F;

  // Set by the scene.
  engine::ObjectTemplate _clayPrefab;
  std::vector<engine::Ref<engine::Object>> _lands;  ///< The ground that closes in as the clay goes.
  engine::Ref<engine::Object> _clayLand;            ///< Shown in the pit's place at the end.
  engine::Ref<engine::Object> _pit;                 ///< Shows the clay, and shrinks.

  /// Set by the tool: where the next block goes.
  engine::Ref<Backpack> _backpack;

  /// Digs one block. An empty pit ignores it.
  void IncreaseCountClayBlocks();
  bool IsDugOut() const { return _countClayBlocks >= DEFAULT_BRICKS_BRING_SPEED; }
  void ChangeColorClay(engine::MeshPtr meshPit, engine::MeshPtr meshBlock);

 private:
  void Shrink(float clay, float land);
  void FinishFarmingClay();

  engine::MeshPtr _blockMesh;
  int _countClayBlocks = 0;
};

/// Gives the clay and the bricks the look of the wall that ran short.
class InitBricks : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<Clay> _clay;
  engine::Ref<ProcessingMachine> _machine;

 private:
  void OnCreate() override;
};

}  // namespace game
