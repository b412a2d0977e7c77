/*
 * Holds the resource amounts, the phase costs and the farming settings, all read again whenever a
 * configuration arrives. ReadConfiguration first takes a snapshot of the stored amounts, then
 * reads the flag, and goes on to the rest only with farming on. Payments and credits alter the
 * held list through Change, and Announce then stores it and signals it once.
 */
#include "game/farming/inventory/inventory_manager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/json.h"
#include "platform/platform.h"
#include "platform/preference_store.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/core/util/counting.h"
#include "game/publisher/game/remote_records.h"
#include "game/publisher/game/remote_values.h"

namespace game {

using namespace engine;
using platform::Json;

namespace {

constexpr int kMostHeld = std::numeric_limits<int>::max();

struct FarmingTrip {
  bool underWay = false;
};

/// 0 for a member that is absent.
double NumberIn(const Json& record, const char* member, double min, double max) {
  const double number = NumberOrZero(record, member);
  if (number < min || number > max) throw std::out_of_range(std::string(member) + " is out of range");
  return number;
}

ResourceList ParseResources(const Json& list) {
  return ReadList(list, [](const Json& entry) {
    // The id is used as an index into kAllResources, so the upper bound is the last index.
    // Checking the range before the cast also keeps the conversion defined.
    const auto id = static_cast<std::size_t>(NumberIn(entry, "ID", 0, kAllResources.size() - 1));
    // Negative amounts are let through here; CheckResourcesForFullPhase refuses a cost that has
    // one.
    return BuildingResources{kAllResources.at(id), static_cast<int>(NumberIn(entry, "Amount", -kMostHeld, kMostHeld))};
  });
}

// Entries of the same resource add up, so 3 and 4 give 7. The 64-bit total keeps such sums from
// overflowing int.
std::int64_t TotalOf(const ResourceList& list, ResourcesID id) {
  std::int64_t total = 0;
  for (const BuildingResources& entry : list) total += entry.ID == id ? entry.Amount : 0;
  return total;
}

// Cuts an amount to what can be held: -2 becomes 0, and a total above the range of int becomes its
// maximum.
int Holdable(std::int64_t amount) {
  return static_cast<int>(std::clamp<std::int64_t>(amount, 0, kMostHeld));
}

ResourceList StoredResources() {
  ResourceList stored;
  for (const ResourcesID id : kAllResources) {
    // Resources without a key are left out, so that saving this list later does not create entries
    // for them.
    if (Device().Preferences().HasKey(ResourceName(id))) stored.push_back({id, StoredCount(ResourceName(id))});
  }
  return stored;
}

}  // namespace

bool InventoryManager::IsFarming() {
  return Slot<FarmingTrip>().underWay;
}

void InventoryManager::SetIsFarming(bool farming) {
  Slot<FarmingTrip>().underWay = farming;
}

void InventoryManager::OnEnable() {
  ReadConfiguration();
  EventManager::StartListening(events::kVarionFetchedConfig, *this, &InventoryManager::UpdateResources);
}

void InventoryManager::OnDisable() {
  EventManager::StopListening(*this);
}

void InventoryManager::UpdateResources() {
  ReadConfiguration();
  // Signalled only after the whole reading, so listeners find the new amounts and settings in
  // place.
  OnFarmingEnabled(_farmingEnabled);
}

void InventoryManager::ReadConfiguration() {
  // GetStartResources appends, so without clearing, a second configuration would double the
  // entries.
  _startResources.clear();
  _currentResources.clear();
  // Taken before the flag is known, because SaveResources writes this snapshot when farming is
  // off.
  _dormantResources = StoredResources();
  CheckFarmingEnabled();
  if (!_farmingEnabled) return;
  GetStartResources();
  GetRequiredResources();
  GetFarmingSetting();
  CheckFarmingInters();
}

void InventoryManager::CheckFarmingEnabled() {
  _farmingEnabled = RemoteFlag(FARMING_ENABLE).value_or(false);
}

void InventoryManager::GetStartResources() {
  // The starting amounts from the configuration are granted once; after that the stored amounts
  // take their place.
  const bool granted = Saves::GetInitResources().Value();
  ResourceList amounts = granted ? StoredResources() : ResourceList();
  if (!granted) ReadRemoteJson(MECHANIC_RESOURCES_ONSTART, [&](const Json& list) { amounts = ParseResources(list); });
  // Going through all ids gives each resource one entry, with 0 for those not listed. Change
  // relies on this, since it alters existing entries and adds none.
  for (const ResourcesID id : kAllResources) _startResources.push_back({id, Holdable(TotalOf(amounts, id))});
  _currentResources = _startResources;
  if (granted) return;
  Saves::GetInitResources().SetValue(true);
  // Needs the held list filled and the farming flag already set; otherwise the snapshot would be
  // written instead of the grant.
  SaveResources();
}

void InventoryManager::GetRequiredResources() {
  ReadRemoteJson(MECHANIC_RESOURCES, [this](const Json& list) {
    _phaseResources = ReadList(list, [](const Json& entry) {
      return game::PhaseResources{TextOrEmpty(entry, "PhaseID"), ParseResources(OptionalMember(entry, "Resources"))};
    });
  });
}

void InventoryManager::GetFarmingSetting() {
  ReadRemoteJson(FARMING_SETTINGS, [this](const Json& record) {
    // Scenes cut these down to ints.
    const auto read = [&](const char* name) { return static_cast<float>(NumberIn(record, name, 0, kMostHeld / 2.0)); };
    // All three are read before the assignment, so a value out of range throws and leaves the
    // former settings whole. The limit is half the int range because the full maximum would round
    // up as a float to 2147483648, which no longer fits an int.
    _farmingSettings = {read("woodChopSpeed"), read("woodAmount"), read("bricksAmount")};
  });
}

void InventoryManager::CheckFarmingInters() {
  _enableFarmingInters = RemoteFlag(FARMING_INTERS).value_or(false);
}

std::optional<ResourceList> InventoryManager::GetPhaseResources(std::string_view phaseID) const {
  const auto found = std::ranges::find(_phaseResources, phaseID, &game::PhaseResources::PhaseID);
  if (found == _phaseResources.end()) return std::nullopt;
  return found->Resources;
}

float InventoryManager::GetFarmingParameter(std::string_view name) const {
  if (name == "woodChopSpeed") return _farmingSettings.woodChopSpeed;
  if (name == "woodAmount") return _farmingSettings.woodAmount;
  if (name == "bricksAmount") return _farmingSettings.bricksAmount;
  return 0;
}

BuildingResources InventoryManager::GetCurrentResourcesFromID(ResourcesID id) const {
  const auto found = std::ranges::find(_currentResources, id, &BuildingResources::ID);
  return found != _currentResources.end() ? *found : BuildingResources{};
}

std::optional<BuildingResources> InventoryManager::FirstShortage(const ResourceList& cost) const {
  for (const BuildingResources& entry : cost) {
    const auto held = std::ranges::find(_currentResources, entry.ID, &BuildingResources::ID);
    // Sums the cost over all entries of this resource. With 5 held, entries of 3 and 4 would each
    // pass alone, but the 7 needed is short.
    const int needed = Holdable(TotalOf(cost, entry.ID));
    // A resource with no held entry does not count as short, so with farming off, when the list is
    // empty, no cost is.
    if (held != _currentResources.end() && held->Amount < needed) return BuildingResources{entry.ID, needed};
  }
  return std::nullopt;
}

bool InventoryManager::CheckResourcesForFullPhase(const ResourceList& requested) const {
  // Tested first because totals can hide a negative entry: 3 and -3 sum to 0 and would show no
  // shortage.
  if (std::ranges::any_of(requested, [](const BuildingResources& entry) { return entry.Amount < 0; })) return false;
  if (!FirstShortage(requested)) return true;
  // The event carries the whole cost, not the missing part; a listener can get the short resource
  // from FirstShortage.
  EventManager::EmitEvent(events::kLackOfResources, requested);
  return false;
}

bool InventoryManager::TryMinusCountBoards(const ResourceList& cost) {
  if (!CheckResourcesForFullPhase(cost)) return false;
  // The check has covered the full totals, so no entry can fail halfway and leave a part payment.
  // Amounts are not negative here, so negating them cannot overflow.
  for (const BuildingResources& entry : cost) Change(entry.ID, -entry.Amount);
  Announce();
  return true;
}

void InventoryManager::AddCountBoards(BuildingResources credit) {
  if (credit.Amount < 0) return;
  Change(credit.ID, credit.Amount);
  Announce();
}

void InventoryManager::Change(ResourcesID id, int delta) {
  for (BuildingResources& held : _currentResources) {
    // Added in 64 bits and then cut, so a credit on a full stock stays at the int maximum instead
    // of wrapping.
    if (held.ID == id) held.SetResources(Holdable(std::int64_t{held.Amount} + delta));
  }
}

void InventoryManager::Announce() const {
  // Stored before the signal, so that a handler reading the preferences sees the same amounts as
  // the list it is given.
  SaveResources();
  OnChangeInventory(_currentResources);
}

void InventoryManager::SaveResources() const {
  for (const BuildingResources& held : _farmingEnabled ? _currentResources : _dormantResources) {
    Device().Preferences().SetInt(ResourceName(held.ID), held.Amount);
  }
}

}  // namespace game
