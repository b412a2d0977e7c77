/*
 * Adds up a player's progress from ledger lines and checks a saved game against the sum. `Open`
 * reads the starting amounts from the running game, so its managers must exist by then; `Enter`
 * takes the lines in their order, and `Audit` reads the preference database and reports each
 * difference as a sentence.
 */
#include "playtest/account.h"

#include <sstream>
#include <variant>

#include <fmt/core.h>

#include "platform/json.h"
#include "platform/preference_database.h"
#include "game/core/flow/lands_data_save.h"
#include "game/economy/currency_service.h"
#include "game/farming/inventory/inventory_manager.h"
#include "playtest/ledger.h"

namespace playtest {

using namespace game;

namespace {

using Values = platform::PreferenceDatabase::Values;

constexpr const char* kPlotsFinishedKey = "CurrentLevelTotal";

// Only a missing key gives the fallback. A value stored under another type makes `std::get` throw.
template <class T>
T ValueOr(const Values& stored, std::string_view key, T fallback) {
  const auto found = stored.find(key);
  return found != stored.end() ? std::get<T>(found->second) : fallback;
}

std::set<std::string> RecordedPlots(const Values& stored) {
  std::set<std::string> plots;
  // A save without the list counts as one with no plots. Entries that are not complete are passed
  // over.
  for (const platform::Json& entry : platform::ParseJson(ValueOr<std::string>(stored, LandsDataSave::Key, "[]"))) {
    if (entry.at("Complete").get<bool>()) plots.insert(entry.at("Id").get<std::string>());
  }
  return plots;
}

}  // namespace

Account Account::Open() {
  Account account;
  account._opening = {{std::string(CurrencyService::BALANCE_KEY), CurrencyService::Instance()->Balance()},
                      {kPlotsFinishedKey, 0}};
  account._amounts = account._opening;
  for (const BuildingResources& held : InventoryManager::Instance()->CurrentResources()) {
    account._amounts.emplace(ResourceName(held.ID), held.Amount);
  }
  return account;
}

void Account::Enter(std::string_view line) {
  std::istringstream words{std::string(line)};
  std::string kind;
  std::string subject;
  int change = 0;
  // A line with no number leaves `change` at 0, which is all that the kinds other than a change
  // need.
  words >> kind >> subject >> change;

  if (kind == Ledger::kChange) {
    _amounts[subject] += change;
    // Once changed, an amount has to be in the file. With an opening balance of 100, a missing key
    // reads as 100; after a change of 20 it reads as 0 and is reported against 120.
    _opening.erase(subject);
  } else if (kind == Ledger::kPhase) {
    _phases.insert(subject);
  } else if (kind == Ledger::kPlot) {
    _plots.insert(subject);
    ++_amounts[kPlotsFinishedKey];
    _startedOver.push_back(false);
  } else if (kind == Ledger::kRestart) {
    _phases.clear();
    _plots.clear();
    // A restart before the first finished plot has no entry to mark.
    if (!_startedOver.empty()) _startedOver.back() = true;
  }
}

std::vector<std::string> Account::Audit(const std::string& dataDir) const {
  // Reading runs SQLite's integrity check first.
  const Values stored = platform::PreferenceDatabase(dataDir + "/preferences.db").ReadAll();
  std::vector<std::string> faults;
  for (const auto& [key, amount] : _amounts) {
    const int found = ValueOr(stored, key, _opening.contains(key) ? _opening.at(key) : 0);
    if (found != amount) faults.push_back(fmt::format("{} is {} and should be {}", key, found, amount));
  }
  for (const std::string& phase : _phases) {
    if (ValueOr(stored, phase, 0) != 1) faults.push_back(fmt::format("The phase {} is lost", phase));
  }
  std::set<std::string> recorded = RecordedPlots(stored);
  for (const std::string& plot : _plots) {
    // Each plot found is struck off, so what is left over was recorded without the ledger knowing
    // of it.
    if (recorded.erase(plot) == 0) faults.push_back(fmt::format("The plot {} is lost", plot));
  }
  for (const std::string& plot : recorded) faults.push_back(fmt::format("The plot {} is wrongly recorded", plot));
  return faults;
}

int Account::Coins() const {
  return _amounts.find(CurrencyService::BALANCE_KEY)->second;
}

int Account::PlotsFinished() const {
  return _amounts.at(kPlotsFinishedKey);
}

}  // namespace playtest
