/*
 * Converts between calendar readings and Unix time. A `LocalTime` becomes a count of seconds as if
 * it were UTC, so calendar arithmetic is plain addition and never meets a time zone. `Clock`
 * applies `ZoneOffset` only when it converts to or from a real moment; the system supplies that
 * offset for `SystemClock`, while `VirtualClock` keeps it at zero.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

namespace platform {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kTmBaseYear = 1900;
constexpr LocalTime kVirtualLaunch{2025, 3, 12, 10};

// Rounds down for a positive divisor, where plain division rounds towards zero: one second before
// 1970, -1 / 86400 is 0 with remainder -1, which gives day -1.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// The reading as seconds since the same clock showed midnight on 1 January 1970.
std::int64_t ToSeconds(const LocalTime& time) {
  std::tm fields{};
  fields.tm_year = time.year - kTmBaseYear;
  fields.tm_mon = time.month - 1;
  fields.tm_mday = time.day;
  fields.tm_hour = time.hour;
  fields.tm_min = time.minute;
  fields.tm_sec = time.second;
  // Unlike `mktime`, this ignores the local zone. It also carries fields past their range: 32
  // March becomes 1 April.
  return timegm(&fields);
}

std::tm ToFields(std::time_t seconds) {
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return fields;
}

LocalTime FromSeconds(std::int64_t seconds) {
  const std::tm fields = ToFields(seconds);
  return {
      fields.tm_year + kTmBaseYear, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t LocalTime::DayNumber() const {
  return FloorDivide(ToSeconds(*this), kSecondsPerDay);
}

int LocalTime::DayOfYear() const {
  return ToFields(ToSeconds(*this)).tm_yday + 1;
}

int LocalTime::Weekday() const {
  return ToFields(ToSeconds(*this)).tm_wday;
}

LocalTime LocalTime::AddDays(int days) const {
  // The hour stays the same even across a change of summer time, as the sum is done on the
  // reading, not on the moment.
  return FromSeconds(ToSeconds(*this) + days * kSecondsPerDay);
}

std::string LocalTime::DateText() const {
  return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::string LocalTime::Text() const {
  return fmt::format("{} {:02}:{:02}:{:02}", DateText(), hour, minute, second);
}

LocalTime Clock::ToLocal(std::int64_t unixMilliseconds) const {
  const std::int64_t seconds = FloorDivide(unixMilliseconds, kMillisecondsPerSecond);
  return FromSeconds(seconds + ZoneOffset(seconds));
}

std::int64_t Clock::ToUnixMilliseconds(const LocalTime& time) const {
  // The offset depends on the moment being sought: a first guess lands on the right side of a change of summer time.
  const std::int64_t reading = ToSeconds(time);
  // Say the offset goes from 3600 to 7200 at second 1000000. The reading 1002000 first takes 7200,
  // which gives the guess 994800; the offset there is 3600, so the result is 998400.
  const std::int64_t guess = reading - ZoneOffset(reading);
  return (reading - ZoneOffset(guess)) * kMillisecondsPerSecond;
}

SystemClock::SystemClock() : _launch(SteadySeconds()) {
  // `localtime_r`, unlike `localtime`, need not load the time zone by itself.
  tzset();
}

double SystemClock::Seconds() const {
  return SteadySeconds() - _launch;
}

std::int64_t SystemClock::UnixMilliseconds() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::int64_t SystemClock::ZoneOffset(std::int64_t unixSeconds) const {
  const std::time_t moment = unixSeconds;
  std::tm fields{};
  return localtime_r(&moment, &fields) != nullptr ? fields.tm_gmtoff : 0;
}

VirtualClock::VirtualClock() {
  SetDate(kVirtualLaunch);
}

void VirtualClock::SetDate(const LocalTime& time) {
  // Shifts the launch by the gap between the wanted time and the present one. Five seconds in, the
  // launch lands 5000 ms before `time`, so the clock now reads `time` itself.
  _launchMilliseconds += ToUnixMilliseconds(time) - UnixMilliseconds();
}

std::int64_t VirtualClock::UnixMilliseconds() const {
  return _launchMilliseconds + std::llround(_seconds * kMillisecondsPerSecond);
}

}  // namespace platform
