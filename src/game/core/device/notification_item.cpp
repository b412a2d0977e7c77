/*
 * Turns a reminder's weekday and time, both given as text, into a local date and time, and swaps
 * short codes in its texts for emoji. An unknown weekday throws, while a bad time is logged and
 * read as 0.
 */
#include "game/core/device/notification_item.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/log.h"
#include "platform/platform.h"
#include "engine/core/runtime.h"
#include "game/core/util/constants.h"

namespace game {
namespace {

constexpr int kDaysInWeek = 7;

/// Sunday 0 to Saturday 6, as the clock counts.
int WeekdayOf(std::string_view name) {
  for (const auto& [day, fromMonday] : Constants::WeekDays::WeekDaysConversionPairs) {
    // The table counts from Monday as 0, so Sunday is 6 there and becomes (6 + 1) % 7 = 0.
    if (day == name) return (fromMonday + 1) % kDaysInWeek;
  }
  throw std::out_of_range("No such weekday");
}

/// The integer before the first colon. Spaces may stand round it.
int LeadingPart(std::string_view time) {
  std::string_view part = time.substr(0, time.find(':'));
  // A blank part gives npos here, and the minimum cuts that down to the part's size, as removing
  // more than that is undefined.
  part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
  // For an empty part npos + 1 wraps to 0, which leaves it empty.
  part = part.substr(0, part.find_last_not_of(' ') + 1);
  int value = 0;
  const auto parsed = std::from_chars(std::to_address(part.begin()), std::to_address(part.end()), value);
  // The whole part must have been read, so "18h" is refused and not taken as 18.
  if (parsed.ec == std::errc() && parsed.ptr == std::to_address(part.end())) return value;
  platform::LogError("Wrong time format!");
  return 0;
}

}  // namespace

std::string NotificationItem::Localize(std::string text) {
  for (const auto& [code, emoji] : Constants::Emoji::EmojiConvertionPairs) {
    for (auto at = text.find(code); at != std::string::npos; at = text.find(code, at)) {
      text.replace(at, code.size(), emoji);
    }
  }
  return text;
}

platform::LocalTime NotificationItem::GetFireTime() const {
  const platform::LocalTime today = engine::Device().GetClock().Now().Midnight();
  // Gives 0 to 6 days ahead. From Friday (5) to Monday (1) it is (1 - 5 + 7) % 7 = 3; without the
  // added 7 the remainder could be negative.
  platform::LocalTime time = today.AddDays((WeekdayOf(_day) - today.Weekday() + kDaysInWeek) % kDaysInWeek);
  time.hour = GetHours(_time);
  time.minute = GetMinutes(_time);
  return time;
}

int NotificationItem::GetHours(std::string_view time) {
  return LeadingPart(time);
}

int NotificationItem::GetMinutes(std::string_view time) {
  const auto colon = time.find(':');
  return LeadingPart(colon == std::string_view::npos ? "" : time.substr(colon + 1));
}

}  // namespace game
