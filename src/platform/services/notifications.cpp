/*
 * Holds channels and reminders in memory and writes them all to one JSON file after a change.
 * Changes go through `SaveSoon`, which posts a single `Save` however many come before it runs.
 */
#include "platform/services/notifications.h"

#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "platform/json.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr std::string_view kScheduleFile = "reminders.json";
constexpr int kIndent = 2;

Json Describe(const NotificationChannel& channel) {
  return {{"id", channel.id},
          {"name", channel.name},
          {"description", channel.description},
          {"importance", channel.importance}};
}

Json Describe(const Notification& reminder) {
  return {{"channel", reminder.channelId},
          {"title", reminder.title},
          {"text", reminder.text},
          {"small_icon", reminder.smallIcon},
          {"color", fmt::format("#{:08X}", reminder.color)},
          {"fire_time", reminder.fireTime},
          {"repeat_seconds", reminder.repeatSeconds}};
}

}  // namespace

LocalNotifications::LocalNotifications(DataFolder folder) : _folder(std::move(folder)) {}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  // An id is kept once: registering it again replaces the old channel and moves it to the end.
  std::erase_if(_channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
  _channels.push_back(channel);
  SaveSoon();
}

void LocalNotifications::Schedule(const Notification& notification) {
  _scheduled.push_back(notification);
  SaveSoon();
}

void LocalNotifications::CancelAll() {
  // Channels stay registered; only the reminders go.
  _scheduled.clear();
  SaveSoon();
}

// A schedule is built by many calls in one frame, and a write waits for the disk.
void LocalNotifications::SaveSoon() {
  // The first change sets the flag and posts; later ones return here, and the posted save picks
  // them up because it reads the lists when it runs.
  if (std::exchange(_savePending, true)) return;
  Post([this] {
    // Cleared before saving, so that even an exception out of `Save` leaves later changes able to
    // post again.
    _savePending = false;
    Save();
  });
}

void LocalNotifications::Save() const {
  // Both arrays exist from the start, so an empty schedule is written as empty lists.
  Json schedule = {{"channels", Json::array()}, {"reminders", Json::array()}};
  for (const NotificationChannel& channel : _channels) schedule["channels"].push_back(Describe(channel));
  for (const Notification& reminder : _scheduled) schedule["reminders"].push_back(Describe(reminder));
  try {
    _folder.Write(kScheduleFile, DumpJson(schedule, kIndent));
  } catch (const FileError& failure) {
    // The lists in memory are untouched, so the next change writes the whole schedule again.
    LogWarning(failure.what());
  }
}

}  // namespace platform
