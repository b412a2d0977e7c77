/*
 * Replaces the device's scheduled notifications with a list of weekly reminders.
 * ScheduleNotifications cancels the old ones, registers the channel that the new ones name, and
 * then schedules the list last given to SetNotificationList. One try surrounds these steps, so a
 * failure part way leaves the reminders before it scheduled and the rest out.
 */
#include "game/core/device/notification_sender.h"

#include <exception>
#include <string>

#include "platform/device.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/notifications.h"
#include "engine/core/runtime.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kChannelId = "quiet_craft_channel";
constexpr int kDefaultImportance = 3;
constexpr std::int64_t kSecondsInWeek = std::int64_t{7} * 24 * 60 * 60;

std::string SystemLanguage() {
  constexpr const char* kUnknown = "not find language";
  // This is called from a failure handler, where a second exception would escape
  // ScheduleNotifications.
  try {
    const std::string language = Device().GetDevice().Facts().language;
    return language.empty() ? kUnknown : language;
  } catch (const std::exception&) {
    return kUnknown;
  }
}

}  // namespace

void AndroidNotificationSender::ScheduleNotifications() {
  try {
    Device().GetNotifications().CancelAll();
    Device().GetNotifications().RegisterChannel({.id = kChannelId,
                                                 .name = "Quietcraft 3D",
                                                 .description = "Game notifications",
                                                 .importance = kDefaultImportance});
    SendRemoteNotifications();
  } catch (const std::exception&) {
    platform::LogError(Device().GetClock().Now().Text());
    platform::LogError(SystemLanguage());
  }
}

void AndroidNotificationSender::SendRemoteNotifications() const {
  const platform::Clock& clock = Device().GetClock();
  for (const NotificationItem& item : _notifications) {
    // An unknown weekday throws here, which ends the loop for the reminders after it too.
    const std::int64_t fireTime = clock.ToUnixMilliseconds(item.FireTime());
    // The fire time can be an earlier hour of today. On Monday at 19:00 a reminder for Monday
    // 18:30 is skipped and not moved to the next week; a run on Tuesday would schedule it for the
    // coming Monday.
    if (fireTime < clock.UnixMilliseconds()) continue;
    Device().GetNotifications().Schedule({.title = item.Title(),
                                          .text = item.Text(),
                                          .smallIcon = "icon_small_home",
                                          .fireTime = fireTime,
                                          .repeatSeconds = kSecondsInWeek,
                                          .color = _androidColor,
                                          .channelId = kChannelId});
  }
}

}  // namespace game
