/*
 * Numbers the launches and works out the days since the first, with the number and the cohort date
 * kept in `Analytics::Storage`. `Initialize` fills the shared state before it sends "started",
 * because `Analytics::TrackEvent` reads both values back through the getters. The new number is
 * stored last, so if a module throws on the way, the next launch uses the same number again.
 */
#include "game/publisher/orvelle/session.h"

#include <algorithm>
#include <limits>

#include "platform/clock.h"
#include "platform/json.h"
#include "platform/platform.h"
#include "engine/core/runtime.h"
#include "game/publisher/orvelle/analytics.h"
#include "game/publisher/quillon/core/storage.h"

namespace game {
namespace {

using namespace engine;
using platform::Json;
using platform::LocalTime;

constexpr std::string_view kSessionNumberKey = "SESSION_NUMBER";
constexpr std::string_view kCohortDateKey = "COHORT_DATE";
constexpr const char* kCategory = "session";

struct SessionState {
  int _sessionNumber = 0;
  int _retentionDay = 0;
};

/// A week belongs to the year that holds its Thursday.
int IsoWeek(const LocalTime& date) {
  constexpr int kWeek = 7;
  constexpr int kMondayToThursday = 3;
  // Sunday is 0 in `Weekday`, so this maps Monday to 0 and Sunday to 6. A Friday 1 January after a
  // leap year gives 4, the step to Thursday is one day back to day 366, and (366 - 1) / 7 + 1 is
  // week 53.
  const int daysSinceMonday = (date.Weekday() + kWeek - 1) % kWeek;
  return (date.AddDays(kMondayToThursday - daysSinceMonday).DayOfYear() - 1) / kWeek + 1;
}

LocalTime StartCohort() {
  const std::int64_t now = Device().GetClock().UnixMilliseconds();
  Analytics::Storage::SetString(kCohortDateKey, std::to_string(now));
  return Device().GetClock().ToLocal(now);
}

void ReportCohort(const LocalTime& date) {
  Json parameters = {
      {"cohort_day", date.DayOfYear()}, {"cohort_week", IsoWeek(date)},   {"cohort_month", date.month},
      {"cohort_year", date.year},       {"cohort_date", date.DateText()},
  };
  // This call adds the session number and the retention day to `parameters`, so the next line sets
  // them as user properties too.
  Analytics::TrackEvent(kCategory, "first", parameters, nullptr);
  Analytics::SetUserPropertiesBulk(parameters);
}

/// A cohort date that is lost starts again from today.
int DaysSinceCohort() {
  const platform::Clock& clock = Device().GetClock();
  const auto stored = ReadStoredTime(Analytics::Storage::GetKey(kCohortDateKey));
  const LocalTime cohort = stored ? clock.ToLocal(*stored) : StartCohort();
  // Whole calendar days count, not hours: from 23:50 to 00:10 is one day.
  return static_cast<int>(clock.Now().DayNumber() - cohort.DayNumber());
}

}  // namespace

void Session::Initialize() {
  auto& state = Slot<SessionState>();
  const int last = Analytics::Storage::GetInt(kSessionNumberKey);
  // A negative stored number counts as 0, and the largest `int` stays where it is instead of
  // overflowing.
  state._sessionNumber = std::clamp(last, 0, std::numeric_limits<int>::max() - 1) + 1;
  Analytics::SetUserProperty(kNumberName, state._sessionNumber);

  if (state._sessionNumber == 1) {
    ReportCohort(StartCohort());
  } else {
    state._retentionDay = DaysSinceCohort();
  }
  Json parameters;
  Analytics::TrackEvent(kCategory, "started", parameters, nullptr);
  Analytics::Storage::SetInt(kSessionNumberKey, state._sessionNumber);
}

int Session::GetSessionNumber() {
  return Slot<SessionState>()._sessionNumber;
}

int Session::GetRetentionDay() {
  return Slot<SessionState>()._retentionDay;
}

}  // namespace game
