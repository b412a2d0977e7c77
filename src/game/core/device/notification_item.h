#pragma once

#include <string>
#include <string_view>
#include <utility>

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
  explicit NotificationItem(NotificationConfig config) : _config(std::move(config)) {}

  std::string Title() const { return Localize(_config.title); }
  std::string Text() const { return Localize(_config.text); }
  platform::LocalTime FireTime() const { return GetFireTime(); }

  /// Turns short codes such as ":brick:" into emoji.
  static std::string Localize(std::string text);
  /// On the next such weekday, today included even when the time has passed. Throws for an unknown day.
  platform::LocalTime GetFireTime() const;
  /// A part that is missing or no integer is logged and counts as 0.
  static int GetHours(std::string_view time);
  static int GetMinutes(std::string_view time);

 private:
  NotificationConfig _config;
};

}  // namespace game
