/*
 * Ties a phase's resource cost to its course: Bind looks up the cost and listens for completion,
 * and FinishChildrenPhase then pays and records the payment. Init and CheckHaveResources both go
 * through Bind, whichever comes first, and differ in what a shortage does: Init stops the cursor,
 * the other only returns false.
 */
#include "game/farming/inventory/inventory_item.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "game/building/framework/build_phase_cursor.h"
#include "game/building/framework/save_manager.h"
#include "game/building/framework/saver_phase.h"
#include "game/farming/inventory/inventory_manager.h"

namespace game {

void InventoryItem::Init(BuildPhaseCursor& phase) {
  const auto inventory = InventoryManager::Instance();
  // Returning before Bind leaves the item without a listener, so completing the phase costs
  // nothing.
  if (phase.IsCompleted() || !inventory || !inventory->FarmingEnabled()) return;
  Bind(phase);
  CheckResources();
}

bool InventoryItem::CheckHaveResources(BuildPhaseCursor& phase) {
  if (_isInit) return true;
  Bind(phase);
  return IsAffordable();
}

void InventoryItem::Bind(BuildPhaseCursor& phase) {
  // Only the first call binds; a second listener would try to pay the cost twice.
  if (std::exchange(_isInit, true)) return;
  _phase = phase;
  phase.OnCompleteCallback().Add(*this, &InventoryItem::FinishChildrenPhase);
  GetResources();
}

void InventoryItem::GetResources() {
  // A phase already paid for keeps an empty cost, which passes the check and is skipped at
  // completion.
  if (const auto paid = PaidKey(); paid && SaveManager::HasKey(*paid)) return;
  const std::string phaseID = LowerCasePhaseKeyName(_phase->KeyPhase());
  const ResourceList cost = InventoryManager::Instance()->GetPhaseResources(phaseID).value_or(ResourceList());
  // The check refuses a negative amount without opening the resources screen, which would strand the phase.
  if (std::ranges::any_of(cost, [](const BuildingResources& entry) { return entry.Amount < 0; })) {
    platform::LogWarning(fmt::format("The cost of {} is negative and is ignored", phaseID));
    return;
  }
  _amountResourcesOnePhase = cost;
}

bool InventoryItem::IsAffordable() const {
  return InventoryManager::Instance()->CheckResourcesForFullPhase(_amountResourcesOnePhase);
}

void InventoryItem::CheckResources() {
  if (!IsAffordable()) _phase->StopCursorHandler();
}

void InventoryItem::FinishChildrenPhase() {
  if (_amountResourcesOnePhase.empty() || !InventoryManager::Instance()->TryMinusCountBoards(_amountResourcesOnePhase))
    return;
  // Reached only after a successful payment, so an unpaid phase is charged when it is played
  // again.
  if (const auto paid = PaidKey()) SaveManager::SavePhase(*paid, 1);
}

std::optional<std::string> InventoryItem::PaidKey() const {
  const auto saver = GetObject().Find<SaverPhase>();
  if (!saver) return std::nullopt;
  return saver->KeyFull() + "_PAID";
}

}  // namespace game
