/*
 * Gives direct access to the preference store and one spelling for each shared key. Writers and
 * readers meet only through these strings, so a changed string leaves the value already stored on
 * a device unread.
 */
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "platform/preference_store.h"
#include "engine/core/runtime.h"

namespace game {

/// This launch's preference store, for the keys that have no wrapper in `Saves`.
inline platform::PreferenceStore& Preferences() {
  return engine::Device().Preferences();
}

/// The directly written keys that several classes share.
namespace stored {

inline constexpr std::string_view kSessionCounter = "SessionCounter";
// The reset checks only whether this key exists, not what it holds.
inline constexpr std::string_view kFirstApplicationStart = "FirstApplicationStart";
inline constexpr std::string_view kFirstAppRun = "FirstAppRun";
inline constexpr std::string_view kAppFirstStartedDayOfYear = "AppFirstStartedDayOfYear";
inline constexpr std::string_view kAppFirstStartedYear = "AppFirstStartedYear";

inline constexpr std::string_view kCitiesCompleted = "CitiesCompleted";
inline constexpr std::string_view kCompletedCitiesList = "CompletedCitiesList";
inline constexpr std::string_view kLastStartedCity = "LastStartedCity";

inline constexpr std::string_view kCurrencyBalance = "CURRENCY/BALANCE";
// This and the balance pass through a reset by the coin methods of Saves, not by its key lists.
inline constexpr std::string_view kMetaCoinsRewardNotEnough = "meta_coins_reward_not_enough";
inline constexpr std::string_view kMechanicAutocomplete = "mechanic_autocomplete";
inline constexpr std::string_view kRateUsUsed = "rate_us_used";
// Absent from everything the reset keeps, so a reset clears it.
inline constexpr std::string_view kSelectedColor = "SelectedColor";

}  // namespace stored
}  // namespace game
