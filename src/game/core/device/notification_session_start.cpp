/*
 * Reports to analytics the title of the notification that opened the game, and does nothing when
 * there is no such notification or no analytics instance.
 */
#include "game/core/device/notification_session_start.h"

#include "platform/platform.h"
#include "platform/services/notifications.h"
#include "engine/core/runtime.h"
#include "game/publisher/game/events_analytics.h"

namespace game {

void AndroidNotificationSessionStartEventSender::Send() {
  const auto reminder = engine::Device().GetNotifications().OpenedFrom();
  if (reminder && EventsAnalytics::Instance()) EventsAnalytics::Instance()->NotificationSessionStart(reminder->title);
}

}  // namespace game
