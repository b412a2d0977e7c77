#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/flow/lands_data_save.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/economy/currency_service.h"

namespace game {
namespace {

constexpr std::array kKeptInts{stored::kSessionCounter,
                               stored::kAppFirstStartedDayOfYear,
                               stored::kAppFirstStartedYear,
                               stored::kCitiesCompleted,
                               stored::kRateUsUsed,
                               stored::kMechanicAutocomplete,
                               stored::kMetaCoinsRewardNotEnough};
constexpr std::array kKeptTexts{stored::kCompletedCitiesList, stored::kLastStartedCity, stored::kFirstAppRun};

/// What outlives a reset.
struct KeptValues {
  std::vector<std::pair<std::string_view, int>> ints;
  std::vector<std::pair<std::string_view, std::string>> texts;

  void LoadPersistentValues() {
    for (const std::string_view key : kKeptInts) ints.emplace_back(key, Preferences().GetInt(key));
    for (const std::string_view key : kKeptTexts) texts.emplace_back(key, Preferences().GetString(key));
    if (Preferences().HasKey(stored::kFirstApplicationStart)) ints.emplace_back(stored::kFirstApplicationStart, 1);
  }

  /// Before the store is emptied, since the service may have to read the balance from there.
  void LoadCoinInfo() {
    const auto coins = CurrencyService::Instance();
    ints.emplace_back(stored::kCurrencyBalance,
                      coins ? coins->Balance() : Preferences().GetInt(stored::kCurrencyBalance));
  }

  void SavePersistentValues() const {
    for (const auto& [key, value] : ints) Preferences().SetInt(key, value);
    for (const auto& [key, value] : texts) Preferences().SetString(key, value);
  }
};

}  // namespace

void Saves::DeleteAll() {
  const int levelsCompleted = CurrentLevelTotal().Value();
  KeptValues kept;
  kept.LoadPersistentValues();
  kept.LoadCoinInfo();

  Preferences().DeleteAll();
  LandsDataSave::DeleteSave();

  kept.SavePersistentValues();
  CurrentLevelTotal().SetValue(levelsCompleted);
}

}  // namespace game
