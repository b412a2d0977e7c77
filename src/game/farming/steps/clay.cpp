/*
 * Digs a pit block by block: each block goes to the backpack while the pit shrinks and the ground
 * around it grows. The last one also fills the pit in and completes the phase. `InitBricks` hands
 * out the meshes at creation.
 */
#include "game/farming/steps/clay.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/farming/farming_blocks_manager.h"
#include "game/farming/handling.h"
#include "game/farming/player/backpack.h"
#include "game/farming/steps/processing_machine.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec3 kAcross{1, 0, 1};
constexpr float kShrinkTime = 0.2F;
constexpr float kLastLandGrowth = 0.25F;

}  // namespace

void Clay::IncreaseCountClayBlocks() {
  if (IsDugOut()) return;
  // The count goes up first, so blocks 1 to 3 of 6 use the first sizes and blocks 4 to 6 the
  // second.
  const bool isFirstHalf = ++_countClayBlocks <= DEFAULT_BRICKS_BRING_SPEED / 2;
  const float clay = isFirstHalf ? FIRST_CLAY_SIZE_DIFFERENCE : SECOND_CLAY_SIZE_DIFFERENCE;
  const float land = isFirstHalf ? FIRST_LAND_SIZE_DIFFERENCE : SECOND_LAND_SIZE_DIFFERENCE;
  _backpack->AddLogToBackpack(MakeItem(_clayPrefab, GetObject(), _blockMesh));
  if (!IsDugOut()) {
    Shrink(clay, land);
    return;
  }
  // The last block and the filling in, as one move: two relative scalings at once would each start from the same size.
  Shrink(clay + clay, land + land + kLastLandGrowth);
  FinishFarmingClay();
}

void Clay::Shrink(float clay, float land) {
  // Relative, so the value is a change to the present size; the height stays as it is.
  ScaleTo(*_pit, kAcross * -clay, kShrinkTime).SetRelative();
  for (const auto& ground : _lands) ScaleTo(*ground, kAcross * land, kShrinkTime).SetRelative();
}

void Clay::FinishFarmingClay() {
  GetObject().Get<Collider>().SetEnabled(false);
  EndPhase();
  // Signalled before the object is hidden, since disabling a `NavigateObject` on it would drop the
  // listener that completes the target.
  OnCompleteCallback(*this);
  _clayLand->SetActive(true);
  GetObject().SetActive(false);
}

void Clay::ChangeColorClay(MeshPtr meshPit, MeshPtr meshBlock) {
  _pit->Get<MeshRenderer>().SetMesh(std::move(meshPit));
  _blockMesh = std::move(meshBlock);
}

void InitBricks::OnCreate() {
  const auto blocks = FarmingBlocksManager::Instance();
  _clay->ChangeColorClay(blocks->ClayPitMesh(), blocks->ClayBlockMesh());
  _machine->InitPrefab(blocks->BrickPrefabMesh());
}

}  // namespace game
