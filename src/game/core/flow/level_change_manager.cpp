/*
 * Runs the map panel that steps between cities and shows the current one's name and progress. A
 * turn asks the game manager for another city, and that city's change event comes back to refresh
 * the texts and buttons. Loading, building or viewing a house hides the panel, and the end of a
 * build or a zoom-out returns it. Without the map it switches itself off and listens to nothing.
 */
#include "game/core/flow/level_change_manager.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/level.h"
#include "game/publisher/game/remote_config_game_value_parser.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTextDelay = 0.3F;

}  // namespace

void LevelChangeManager::OnCreate() {
  GetObject().SetActive(RemoteConfigGameValueParser::MapEnabled());
  if (!RemoteConfigGameValueParser::MapEnabled()) return;
  // Listening lasts until OnDestroy and not just while enabled, because the hidden panel must
  // still hear the event that brings it back.
  EventManager::StartListening(events::kCityChanged, *this, &LevelChangeManager::CityChanged);
  for (const auto event : {events::kHouseLoadStart, events::kOnStartBuildManager, events::kOnZoominCompliteHouse}) {
    EventManager::StartListening(event, *this, &LevelChangeManager::SetInactive);
  }
  for (const auto event : {events::kOnEndBuildManager, events::kOnZoomoutCompliteHouse}) {
    EventManager::StartListening(event, *this, &LevelChangeManager::SetActive);
  }
  _previous->Clicked.Add(*this, &LevelChangeManager::Prev);
  _next->Clicked.Add(*this, &LevelChangeManager::Next);
  StartAsync(ChangeInteractable());
}

void LevelChangeManager::OnDestroy() {
  EventManager::StopListening(*this);
  _previous->Clicked.RemoveAll(*this);
  _next->Clicked.RemoveAll(*this);
}

// Does not check the range itself but relies on ChangeInteractable to disable the button at either
// end.
void LevelChangeManager::Turn(int step) {
  const Ref<GameManager> manager = GameManager::Instance();
  manager->ChangeCity(manager->LevelIndex() + step);
  StartAsync(ChangeInteractable());
}

Task LevelChangeManager::ChangeInteractable() {
  // Until a city is chosen the index is -1, which would pass both tests below and enable both
  // buttons.
  co_await WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->LevelIndex() != -1; });
  const Ref<GameManager> manager = GameManager::Instance();
  // With three cities, index 0 allows only next, 1 allows both and 2 only previous.
  _previous->SetInteractable(manager->LevelIndex() != 0);
  _next->SetInteractable(manager->LevelIndex() + 1 < manager->LevelCount());
}

void LevelChangeManager::CityChanged(const EventData& level) {
  const Ref<Level> city = level.As<Level>();
  if (!city) return;
  ShowCity(*city);
  StartAsync(ChangeInteractable());
}

void LevelChangeManager::SetActive() {
  StartAsync(ChangeTexts());
  GetObject().SetActive(true);
}

void LevelChangeManager::SetInactive() {
  GetObject().SetActive(false);
}

Task LevelChangeManager::ChangeTexts() {
  co_await Delay(kTextDelay);
  // The city is asked for after the wait, in which a finished one gives way to the next.
  if (const Ref<Level> city = GameManager::Instance()->CurrentLevel()) ShowCity(*city);
}

void LevelChangeManager::ShowCity(const Level& city) {
  _name->_text = city.Id();
  // Finished plots are the total less the unfinished: five plots with two left read "3 / 5".
  _lands->_text = fmt::format("{} / {}", city.CountLands() - city.GetBlueCount(), city.CountLands());
}

}  // namespace game
