/*
 * Counts the blows on a tree and the fallen trees of a phase. The last blow starts the fall, the
 * end of the fall signals `OnTreeCutDown` and yields the logs, and the phase completes at the
 * signal of its last tree.
 */
#include "game/farming/steps/chop_phase.h"

#include <utility>

#include "engine/physics/collider.h"
#include "game/farming/handling.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/farming/player/backpack.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec3 kFall{90, 0, 0};
constexpr float kFallTime = 2;

}  // namespace

void FarmingTree::OnCreate() {
  const auto strokes = static_cast<int>(InventoryManager::Instance()->GetFarmingParameter(WOOD_CHOP_SPEED));
  // The cast drops the fraction, so 5.9 means 5 blows, while 0, or 0.5, keeps the default of 4.
  if (strokes != 0) _countCutDown = strokes;
}

void FarmingTree::HittingTheTree(Backpack& backpack) {
  _backpack = backpack;
  // With 4 needed, blows 1 to 3 stop at the count. The fourth sets the flag and goes on, and a
  // later one finds it set, so the fall starts once.
  if (++_countStrokes < _countCutDown || std::exchange(_treeCutDown, true)) return;
  GetObject().Get<Collider>().SetEnabled(false);
  RotateBy(GetObject(), kFall, kFallTime, Space::kLocal).OnComplete(*this, &FarmingTree::BecomeLogs);
}

void FarmingTree::BecomeLogs() {
  EndPhase();
  OnTreeCutDown();
  GetObject().SetActive(false);
  for (int log = 0; log < COUNT_LOGS; ++log) _backpack->AddLogToBackpack(MakeItem(_logPrefab, GetObject()));
}

void ChopPhase::Init(Completion callback) {
  FarmingPhase::Init(std::move(callback));
  for (const auto& tree : _trees) tree->OnTreeCutDown.Add(*this, &ChopPhase::HandleTreeCutDown);
}

void ChopPhase::HandleTreeCutDown() {
  if (++_countCutDownTree < std::ssize(_trees)) return;
  for (const auto& tree : _trees) tree->OnTreeCutDown.RemoveAll(*this);
  OnCompleteCallback(*this);
}

}  // namespace game
