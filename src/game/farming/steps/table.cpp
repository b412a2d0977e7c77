/*
 * Takes items from the character's backpack, one slot each, and credits them together once the
 * table is full. The stock's trigger starts and stops the unloading; each received item moves to
 * its slot, and its landing is counted. `_received` rises at hand-over and `_landed` on arrival,
 * so a slot is already taken while its item is in flight.
 */
#include "game/farming/steps/table.h"

#include <utility>

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "game/farming/handling.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/farming/player/navigate_object.h"

namespace game {

using namespace engine;

void Table::OnCreate() {
  _audioSource = GetObject().Add<AudioSource>();
  // Asks for "woodAmount" or, for a resource other than wood, "bricksAmount"; a result of 0 keeps
  // the default of 10.
  const auto field = fmt::format("{}{}", _resourcesID == ResourcesID::WOOD ? "wood" : "bricks", AMOUNT);
  const auto amount = static_cast<int>(InventoryManager::Instance()->GetFarmingParameter(field));
  if (amount != 0) _resourcesAmount = amount;

  _table->SetActive(false);
  _stock->GetObject().SetActive(false);
  _navigateObject = _stock->GetObject().Find<NavigateObject>();
  _stock->onTriggerEnter.Add(*this, &Table::StartDropResources);
  _stock->onTriggerExit.Add(*this, [this] { StopUnloading(); });
}

void Table::Init(Completion callback) {
  ShowCount();
  FarmingPhase::Init(std::move(callback));
  _table->SetActive(true);
  _stock->GetObject().SetActive(true);
}

void Table::StartDropResources(Collider& visitor, TriggerHandler& /*zone*/) {
  StartUnloading(visitor);
}

void Table::AddBoardsToTable(Object& item) {
  HandOver(item, GetObject(), *_resourcesPoints[_received++]).OnComplete(*this, &Table::CheckFullSawmill);
  ShowCount();
}

void Table::CheckFullSawmill() {
  Knock(SoundEvents::COLLECT_BOARD, _audioSource);
  // Of 4 slots, landings 1 to 3 return here, and the fourth credits, completes and reports.
  if (++_landed < _resourcesPoints.size()) return;
  AddBoardToInventory();
  OnCompleteCallback(*this);
  OnCollectFinish();
  EndPhase();
}

void Table::AddBoardToInventory() const {
  for (std::size_t item = 0; item < _received; ++item) {
    InventoryManager::Instance()->AddCountBoards({_resourcesID, _resourcesAmount});
  }
}

void Table::ShowCount() const {
  _textBoards->_text = fmt::format("{0}/{1}", _received, _resourcesPoints.size());
}

}  // namespace game
