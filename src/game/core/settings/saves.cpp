/*
 * Holds the one shared table of settings, and derives the player's age in days from the recorded
 * first start.
 */
#include "game/core/settings/saves.h"

#include "platform/clock.h"
#include "game/core/settings/stored_keys.h"
#include "game/core/util/counting.h"

namespace game {

using namespace engine;

Saves::Table& Saves::GetTable() {
  return Slot<Table>();
}

bool Saves::IsFirstApplicationStart() {
  platform::PreferenceStore& store = Preferences();
  // One missing key is enough to record the whole date afresh.
  if (store.HasKey(stored::kFirstApplicationStart) && store.HasKey(stored::kAppFirstStartedDayOfYear) &&
      store.HasKey(stored::kAppFirstStartedYear)) {
    return false;
  }
  const platform::LocalTime now = Device().GetClock().Now();
  store.SetString(stored::kFirstAppRun, now.Text());
  store.SetInt(stored::kFirstApplicationStart, 1);
  store.SetInt(stored::kAppFirstStartedDayOfYear, now.DayOfYear());
  store.SetInt(stored::kAppFirstStartedYear, now.year);
  return true;
}

int Saves::CohortDay() {
  const int year = StoredCount(stored::kAppFirstStartedYear);
  const platform::LocalTime newYear{.year = year == 0 ? 1 : year};
  // Day 1 is New Year's Day itself, hence the -1. A first start on day 32, seen on day 34 of that
  // year, gives 2.
  const auto firstDay = newYear.DayNumber() + StoredCount(stored::kAppFirstStartedDayOfYear, 1) - 1;
  return static_cast<int>(Device().GetClock().Now().DayNumber() - firstDay);
}

}  // namespace game
