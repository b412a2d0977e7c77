/*
 * Turns a cost that cannot be met into a screen that leads to the scene where the resource is
 * farmed. The event brings the cost to the popup, which fills the screen and then opens its panel;
 * the button there reports the phase and loads the scene.
 */
#include "game/farming/inventory/resources_screen.h"

#include <cstddef>
#include <utility>

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/publisher/game/events_analytics.h"
#include "game/ui/panels/ui.h"

namespace game {

void LoadMaterialMining::OnCreate() {
  _button->Clicked.Add(*this, &LoadMaterialMining::LoadMaterialMiningScene);
}

void LoadMaterialMining::SetResources(const ResourceList& requested) {
  // The argument of `value_or` is evaluated even when a shortage is found, so an empty list would
  // throw here.
  _shortage = InventoryManager::Instance()->FirstShortage(requested).value_or(requested.at(0));
  // The ID is the index, WOOD 0 and BRICKS 1, so the sprites must stand in that order.
  _image->_sprite = _resourcesImages.at(static_cast<std::size_t>(_shortage.ID));
  ShowAmounts();
}

void LoadMaterialMining::ShowAmounts() const {
  const int held = InventoryManager::Instance()->GetCurrentResourcesFromID(_shortage.ID).Amount;
  // Holding 3 against an entry of 10 gives "3/10".
  _requireResourcesText->_text = fmt::format("{0}/{1}", held, _shortage.Amount);
}

void LoadMaterialMining::LoadMaterialMiningScene() {
  // `exchange` returns the old flag, so a second click leaves before the phase is reported again.
  if (std::exchange(_isLeaving, true)) return;
  // The number is carried over as it is, so both enums must keep the same order.
  const auto kind = static_cast<FarmingTypeEventID>(_shortage.ID);
  EventsAnalytics::Instance()->PhaseStarted(Saves::CurrentLevelTotal().Value(), kind);
  engine::LoadScene(MATERIAL_SNECES.at(static_cast<std::size_t>(_shortage.ID)));
  InventoryManager::SetIsFarming(true);
}

void ResourcesPopup::OnEnable() {
  EventManager::StartListening(events::kLackOfResources, *this, &ResourcesPopup::StopBuilding);
}

void ResourcesPopup::OnDisable() {
  EventManager::StopListening(*this);
}

void ResourcesPopup::StopBuilding(const EventData& requested) {
  const auto* cost = requested.Value<ResourceList>();
  // This also keeps the empty list away from `SetResources`.
  if (cost == nullptr || cost->empty()) return;
  _screen->SetResources(*cost);
  UI::Instance()->Open(panels::kResources);
}

void LoadScene::OnCreate() {
  _button->Clicked.Add(*this, &LoadScene::LoadMaterialMiningScene);
}

void LoadScene::LoadMaterialMiningScene() {
  engine::LoadScene(_sceneName);
}

}  // namespace game
