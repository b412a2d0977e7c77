#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace game {

/// One entry of the remote reminder list.
struct NotificationConfig {
  std::string day;   ///< "Monday" to "Sunday".
  std::string time;  ///< "18:30"
  std::string title;
  std::string text;
};

/// A weekly reminder.
class NotificationItem {
 public:
  explicit NotificationItem(const NotificationConfig& config)
      : _title(config.title), _text(config.text), _day(config.day), _time(config.time) {}

  std::string Title() const { return Localize(_title); }
  std::string Text() const { return Localize(_text); }
  platform::LocalTime FireTime() const { return GetFireTime(); }

  /// Turns short codes such as ":brick:" into emoji.
  static std::string Localize(std::string text);
  /// On the next such weekday, today included even when the time has passed. Throws for an unknown day.
  platform::LocalTime GetFireTime() const;
  /// A part that is missing or no integer is logged and counts as 0.
  static int GetHours(std::string_view time);
  static int GetMinutes(std::string_view time);

 private:
  std::string _title;
  std::string _text;
  std::string _day;
  std::string _time;
};

}  // namespace game
