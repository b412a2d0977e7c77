// The reset of the stored settings, and what outlives it.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "game/core/flow/lands_data_save.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/economy/currency_service.h"

namespace game {

using namespace engine;

namespace {

// The reset writes these ints back one by one, so a key that was absent before it exists
// afterwards with whatever GetInt gave.
constexpr std::array kKeptInts{stored::kSessionCounter,      stored::kAppFirstStartedDayOfYear,
                               stored::kAppFirstStartedYear, stored::kCitiesCompleted,
                               stored::kRateUsUsed,          stored::kMechanicAutocomplete};
constexpr std::array kKeptTexts{stored::kCompletedCitiesList, stored::kLastStartedCity, stored::kFirstAppRun};

// Carries values from the Load methods to the Save methods through this launch's Slot. The map
// keys are views of the constants in stored, which live as long as the program.
struct KeptValues {
  std::map<std::string_view, int> ints;
  std::map<std::string_view, std::string> texts;
  bool firstStartRecorded = false;
  int rewardNotEnough = 0;
  int balance = 0;
};

}  // namespace

// Reads what must survive before deleting anything, since afterwards the old values are gone. The
// level total travels in a local variable, the rest in KeptValues.
void Saves::DeleteAll() {
  LoadPersistentValues();
  LoadCoinInfo();
  const int levelsCompleted = CurrentLevelTotal().Value();

  Preferences().DeleteAll();
  LandsDataSave::DeleteSave();

  SavePersistentValues();
  SaveCurrency();
  SaveCoinInfo();
  CurrentLevelTotal().SetValue(levelsCompleted);
}

void Saves::LoadPersistentValues() {
  KeptValues& kept = Slot<KeptValues>();
  for (const std::string_view key : kKeptInts) kept.ints[key] = Preferences().GetInt(key);
  for (const std::string_view key : kKeptTexts) kept.texts[key] = Preferences().GetString(key);
  kept.firstStartRecorded = Preferences().HasKey(stored::kFirstApplicationStart);
}

void Saves::SavePersistentValues() {
  const KeptValues& kept = Slot<KeptValues>();
  for (const auto& [key, value] : kept.ints) Preferences().SetInt(key, value);
  for (const auto& [key, value] : kept.texts) Preferences().SetString(key, value);
  // Only the key's presence is carried over, so any earlier value comes back as 1. An absent key
  // stays absent, and HasKey keeps answering false.
  if (kept.firstStartRecorded) Preferences().SetInt(stored::kFirstApplicationStart, 1);
}

void Saves::LoadCoinInfo() {
  KeptValues& kept = Slot<KeptValues>();
  kept.rewardNotEnough = Preferences().GetInt(stored::kMetaCoinsRewardNotEnough);
  // Asked for now, since the service may have to read the balance from the store.
  const Ref<CurrencyService> coins = CurrencyService::Instance();
  // A live service's balance takes precedence over the stored one, which is read only when there
  // is no service.
  kept.balance = coins ? coins->Balance() : Preferences().GetInt(stored::kCurrencyBalance);
}

void Saves::SaveCoinInfo() {
  Preferences().SetInt(stored::kMetaCoinsRewardNotEnough, Slot<KeptValues>().rewardNotEnough);
}

void Saves::SaveCurrency() {
  Preferences().SetInt(stored::kCurrencyBalance, Slot<KeptValues>().balance);
}

}  // namespace game
