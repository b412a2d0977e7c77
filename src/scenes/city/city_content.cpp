/*
 * Loads the cities and derives two things from a house on the way: its plot, with the three
 * templates, and its part of the default remote values. `LoadCities` calls the lambda with a house
 * file, and the lambda appends to the shared `values` before it returns the plot.
 * `DefaultResponse` gets the document once, after the last city has loaded.
 */
#include "scenes/city/city_content.h"

#include <string>

#include "platform/json.h"
#include "game/economy/currency_manager.h"
#include "game/economy/offers.h"
#include "game/publisher/game/default_response.h"
#include "scenes/city/city_files.h"
#include "scenes/house/house_kit.h"

namespace scenes {

using namespace engine;
using namespace game;
using platform::Json;

namespace {

PlotPlan PlotOf(const HousePlan& house) {
  const Bounds outline = house.shape.Outline();
  // The lambdas copy `house`, since the plan they come from is a local of the callback in
  // `LoadCityContent` and ends with it.
  return {.id = house.id,
          .house = HouseTemplate(house),
          .ghost = {"Ghost", [house](Object& root) { AddHouseGhost(root, house); }},
          .finished = {"Finished", [house](Object& root) { AddFinishedHouse(root, house); }},
          .top = {outline.Center().x, outline.max.y, outline.Center().z}};
}

Json RewardOf(const HousePlan& house) {
  return {{"LevelID", house.id}, {"Coins", house.reward}, {"CoinsPhases", house.reward}};
}

Json FreeItems(const PieceOffer& offer) {
  // Starts as an array so that an offer without looks still gives a list, though an empty one.
  Json items = Json::array();
  for (const Ref<ItemSelect>& look : offer.looks) {
    items.push_back({{"Type", PhaseOfferAccessType::FREE}, {"ItemId", look->ItemID()}});
  }
  return items;
}

void AddOffers(Json& values, const HousePlan& house) {
  Json mechanics = Json::array();
  for (const HousePiecePtr& piece : house.pieces) {
    for (const PieceOffer& offer : piece->Offers()) {
      // An offer without a selection name belongs to the house's own mechanics. A named one
      // becomes an entry of its own in the placement list, and carries the house's id because it
      // is stored outside the house's record.
      if (offer.selection.empty()) {
        mechanics.push_back({{"Id", PhaseKeyName(offer.phase)}, {"Items", FreeItems(offer)}});
      } else {
        values[PhaseOfferPlacement::kRemoteKey].push_back(
            {{"ID", offer.selection}, {"LandID", house.id}, {"Entries", FreeItems(offer)}});
      }
    }
  }
  // Added once per house, even if `mechanics` stayed empty because all its offers are named.
  values[MetaObjects::kRemoteKey].push_back({{"LandId", house.id}, {"Mechanics", mechanics}});
}

}  // namespace

std::vector<CityPlan> LoadCityContent() {
  Json values;
  std::vector<CityPlan> cities = LoadCities([&values](const std::string& resource) {
    const HousePlan house = HousePlan::Load(resource);
    values[CurrencyManager::LEVEL_COMPLETION_REWARDS].push_back(RewardOf(house));
    AddOffers(values, house);
    return PlotOf(house);
  });
  DefaultResponse::AddValues(values);
  return cities;
}

}  // namespace scenes
