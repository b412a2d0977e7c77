#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// A reading of the calendar and the wall clock. Fields past their range carry over: 25 hours is 1 o'clock next day.
struct LocalTime {
  int year = 1970;
  int month = 1;  ///< 1 to 12.
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  /// Days since 1 January 1970, from the date alone: the difference of two is a count of calendar days.
  std::int64_t DayNumber() const;
  int DayOfYear() const;  ///< 1 to 366.
  int Weekday() const;    ///< Sunday 0 to Saturday 6.
  LocalTime Midnight() const { return {year, month, day}; }
  LocalTime AddDays(int days) const;

  std::string DateText() const;  ///< "2025-03-12"
  std::string Text() const;      ///< "2025-03-12 09:30:00"

  bool operator==(const LocalTime&) const = default;
};

/// Real time and the calendar.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since launch. Never goes back.
  virtual double Seconds() const = 0;
  virtual std::int64_t UnixMilliseconds() const = 0;

  LocalTime Now() const { return ToLocal(UnixMilliseconds()); }
  LocalTime ToLocal(std::int64_t unixMilliseconds) const;
  std::int64_t ToUnixMilliseconds(const LocalTime& time) const;

 private:
  /// Seconds by which the local time zone is ahead of UTC at that moment.
  virtual std::int64_t ZoneOffset(std::int64_t unixSeconds) const = 0;
};

class SystemClock final : public Clock {
 public:
  SystemClock();

  double Seconds() const override;
  std::int64_t UnixMilliseconds() const override;

 private:
  std::int64_t ZoneOffset(std::int64_t unixSeconds) const override;

  double _launch;
};

/// Moves only when told to. Its time zone is UTC and it starts on Wednesday 12 March 2025 at 10:00.
class VirtualClock final : public Clock {
 public:
  VirtualClock();

  void Advance(double seconds) { _seconds += seconds; }
  /// Sets the calendar; `Seconds` is not affected.
  void SetDate(const LocalTime& time);

  double Seconds() const override { return _seconds; }
  std::int64_t UnixMilliseconds() const override;

 private:
  std::int64_t ZoneOffset(std::int64_t /*unixSeconds*/) const override { return 0; }

  double _seconds = 0;
  std::int64_t _launchMilliseconds = 0;
};

}  // namespace platform
