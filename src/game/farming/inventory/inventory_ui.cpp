/*
 * Keeps a row of resource labels in step with the inventory while the component is enabled.
 * Enabling copies the present state once and then listens to two signals, and disabling drops both
 * listeners.
 */
#include "game/farming/inventory/inventory_ui.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/ui/label.h"
#include "game/farming/inventory/inventory_manager.h"

namespace game {

void InventoryUI::OnEnable() {
  const auto inventory = InventoryManager::Instance();
  // With no inventory the container is hidden and nothing is subscribed.
  HandleFarmingEnabled(inventory && inventory->FarmingEnabled());
  if (!inventory) return;
  inventory->OnFarmingEnabled.Add(*this, &InventoryUI::HandleFarmingEnabled);
  inventory->OnChangeInventory.Add(*this, &InventoryUI::ChangeCountBoards);
  ChangeCountBoards(inventory->CurrentResources());
}

void InventoryUI::OnDisable() {
  const auto inventory = InventoryManager::Instance();
  if (!inventory) return;
  inventory->OnFarmingEnabled.RemoveAll(*this);
  inventory->OnChangeInventory.RemoveAll(*this);
}

void InventoryUI::ChangeCountBoards(const ResourceList& amounts) {
  // The shorter list sets the limit: three amounts and two labels write two texts, and a surplus
  // label keeps its old one.
  for (std::size_t i = 0; i < std::min(amounts.size(), _currentResources.size()); ++i) {
    _currentResources[i]->_text = std::to_string(amounts[i].Amount);
  }
}

void InventoryUI::HandleFarmingEnabled(bool on) {
  _container->SetActive(on);
}

}  // namespace game
