/*
 * Chooses the items of a menu with their prices and terms. ChoicesFor uses the current plot's
 * mechanic if the phase has offers there, else a placement for the selection id, and the request's
 * own items if the result is empty. The remote lists are loaded on demand by Mechanics and kept.
 * FromPlacement does not load them itself, so it relies on the CountFor call that ChoicesFor makes
 * first.
 */
#include "game/ui/choice/offer_book.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "platform/log.h"
#include "game/core/events/custom_logger.h"
#include "game/core/settings/saves.h"
#include "game/publisher/game/remote_values.h"
#include "game/publisher/quillon/core/json_values.h"
#include "game/ui/choice/button_select.h"

namespace game {

using namespace engine;
using platform::LogInfo;

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return ToLower(std::string(a)) == ToLower(std::string(b));
}

/// An item of another kind is not found: the phase that asked would never hear of its pick.
template <class Predicate>
Ref<ItemSelect> FindItem(const DataSelect& request, const ItemStorage& storage, Predicate hasId) {
  // Only the first item with the id is considered; if it is of the wrong kind, a later one with
  // the same id is not tried.
  const auto item = std::ranges::find_if(storage.Items, hasId, &ItemSelect::ItemID);
  if (item == storage.Items.end()) return nullptr;
  const auto isOfItsKind = [&](const Ref<ItemSelect>& own) { return own->KeyEvent() == (*item)->KeyEvent(); };
  // The kind is the pick event. A request without items sets no kind and accepts what was found.
  return request.Items().empty() || std::ranges::any_of(request.Items(), isOfItsKind) ? *item : nullptr;
}

std::vector<Choice> OwnItems(const DataSelect& request) {
  std::vector<Choice> choices;
  for (const Ref<ItemSelect>& item : request.Items()) {
    // Three items become FREE, ADS and ADS, all at price 0.
    choices.push_back({item, 0, choices.empty() ? PhaseOfferAccessType::FREE : PhaseOfferAccessType::ADS});
  }
  return choices;
}

}  // namespace

std::size_t OfferBook::CountFor(std::string_view phase) {
  for (const LandMechanic& mechanic : Mechanics()) {
    // The first mechanic of that name decides, even if its list is empty.
    if (SameIgnoringCase(mechanic.Id, phase)) return mechanic.Items.size();
  }
  return 0;
}

bool OfferBook::NamesOnlyTheFirstWall() {
  std::vector<std::string> walls;
  for (const LandMechanic& mechanic : Mechanics()) {
    // The text may stand anywhere in the id. "Wall_1" next to "roof" gives true; "wall_1" listed
    // twice, or next to "wall_2", gives false.
    if (const std::string id = ToLower(mechanic.Id); id.find("wall_") != std::string::npos) walls.push_back(id);
  }
  return walls.size() == 1 && walls.front() == "wall_1";
}

std::vector<Choice> OfferBook::ChoicesFor(const DataSelect& request, const ItemStorage& storage) {
  const std::string phase = Saves::CurrentPhase().Value();
  LogInfo("Current phase is " + phase);
  const bool phaseHasOffers = CountFor(phase) > 0;
  LogInfo(phaseHasOffers ? "Enable" : "Not enable");
  std::vector<Choice> choices = phaseHasOffers ? FromMechanic(request, storage) : FromPlacement(request, storage);
  // Counted before the fallback, so the log shows 0 prices when the request's own items are used.
  const std::size_t offers = choices.size();
  if (choices.empty()) choices = OwnItems(request);
  LogInfo(fmt::format("Buttons count: {0}", choices.size()));
  LogInfo(fmt::format("Prices count: {0}", offers));
  LogInfo(fmt::format("Types count: {0}", offers));
  return choices;
}

void OfferBook::ParseRemoteConfig() {
  // The list doubles as the mark that loading is done. While the remote key is missing it stays
  // unset, so the next call reads the placements again and can still pick up a configuration that
  // arrives later.
  if (_metaObjectsList) return;
  _phaseOfferPlacements = RemotePhaseOfferPlacements();
  if (HasRemoteValue(MetaObjects::kRemoteKey)) {
    _metaObjectsList = RemoteMetaObjects();
  } else {
    LogInfo("Varion doesn't have meta objects");
  }
}

std::span<const LandMechanic> OfferBook::Mechanics() {
  ParseRemoteConfig();
  if (!_metaObjectsList) return {};
  const auto plot = std::ranges::find(*_metaObjectsList, Saves::CurrentLandId().Value(), &MetaObjects::LandId);
  if (plot == _metaObjectsList->end()) return {};
  // The span points into _metaObjectsList, which ParseRemoteConfig leaves alone once it is set.
  return plot->Mechanics;
}

std::vector<Choice> OfferBook::FromMechanic(const DataSelect& request, const ItemStorage& storage) {
  // Dereferenced without a test, so call this only after CountFor has found offers for the phase.
  // The first match in the list wins: with phase "roof", selection "door" and mechanics door,
  // roof, it is door.
  const LandMechanic& mechanic = *std::ranges::find_if(Mechanics(), [&](const LandMechanic& candidate) {
    return SameIgnoringCase(candidate.Id, Saves::CurrentPhase().Value()) ||
           SameIgnoringCase(candidate.Id, request.SelectionID());
  });
  LogInfo(fmt::format("Items count is {0}", mechanic.Items.size()));
  std::vector<Choice> choices;
  for (const PhaseOffer& offer : mechanic.Items) {
    if (const auto item =
            FindItem(request, storage, [&](const std::string& id) { return SameIgnoringCase(id, offer.ItemId); })) {
      choices.push_back({item, offer.Cost, offer.Type});
    } else {
      // An unknown item is logged and left out; the other offers are still shown.
      CustomLogger::Instance()->LogException("", std::out_of_range("No item is called " + offer.ItemId));
    }
  }
  return choices;
}

std::vector<Choice> OfferBook::FromPlacement(const DataSelect& request, const ItemStorage& storage) const {
  const auto placement = std::ranges::find_if(_phaseOfferPlacements, [&](const PhaseOfferPlacement& candidate) {
    const std::string& plot = candidate.LandID;
    // The ids are compared with case here, unlike those of mechanics. An empty plot fits all
    // plots.
    return candidate.ID == request.SelectionID() &&
           (plot.empty() || plot == ButtonSelect::EVERY_LAND || plot == Saves::CurrentLandId().Value());
  });
  if (placement == _phaseOfferPlacements.end() || placement->Entries.empty()) {
    LogInfo("Entries is null");
    return {};
  }
  LogInfo(fmt::format("Entries is not null. Count = {}", placement->Entries.size()));
  std::vector<Choice> choices;
  for (const PhaseOffer& offer : placement->Entries) {
    LogInfo(offer.ItemId);
    Ref<ItemSelect> item = FindItem(request, storage, [&](const std::string& id) { return id == offer.ItemId; });
    // Each earlier entry added one choice, so the size is also this entry's position: if the
    // second entry is unknown, the request's second item takes its price and type.
    if (!item && choices.size() < request.Items().size()) item = request.Items()[choices.size()];
    // One entry that cannot be filled drops the whole placement, and ChoicesFor then shows the
    // request's own items.
    if (!item) return {};
    choices.push_back({item, offer.Cost, offer.Type});
  }
  return choices;
}

}  // namespace game
