/*
 * Checks calendar arithmetic on a clock moved by hand, then local time on the system clock across
 * a change to summer time.
 */
#include "platform/clock.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ClockTest, TheVirtualCalendarRunsOnFromWhereItIsSet) {
  VirtualClock clock;
  clock.Advance(5);
  clock.SetDate({2024, 12, 31, 23, 59, 0});
  EXPECT_EQ(clock.Now().DayOfYear(), 366);
  EXPECT_EQ(clock.Now().Weekday(), 2);

  clock.Advance(90);
  EXPECT_EQ(clock.Now().Text(), "2025-01-01 00:00:30");
  // Setting the date leaves the running seconds alone: 5 + 90.
  EXPECT_EQ(clock.Seconds(), 95);
}

TEST(ClockTest, DatesCarryOverAndCountInWholeDays) {
  const VirtualClock clock;
  // Hour 25 and minute 90 carry over: 28 February plus 26 hours 30 minutes is 02:30 on the leap
  // day.
  EXPECT_EQ(clock.ToLocal(clock.ToUnixMilliseconds({2024, 2, 28, 25, 90})).Text(), "2024-02-29 02:30:00");
  EXPECT_EQ(LocalTime{2023}.AddDays(59).DateText(), "2023-03-01");
  EXPECT_EQ((LocalTime{1, 1, 1, 12}.DayNumber()), -719162);
  EXPECT_GT(clock.ToLocal(std::numeric_limits<std::int64_t>::max()).DayNumber(), 0);
}

TEST(ClockTest, TheSystemClockFollowsSummerTime) {
  // In this zone 02:00 jumps to 03:00 that night, so 01:30 and 03:30 are one hour apart.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  const SystemClock clock;
  const LocalTime before{2025, 3, 30, 1, 30};
  const LocalTime after{2025, 3, 30, 3, 30};
  EXPECT_EQ(clock.ToUnixMilliseconds(before), 1743294600000);
  EXPECT_EQ(clock.ToUnixMilliseconds(after) - clock.ToUnixMilliseconds(before), 3600000);
  EXPECT_EQ(clock.ToLocal(clock.ToUnixMilliseconds(after)), after);
  // The variable is process-wide and would reach later tests.
  unsetenv("TZ");
}

}  // namespace
}  // namespace platform
