#pragma once

namespace game {

class ISessionStartEventSender {
 public:
  virtual ~ISessionStartEventSender() = default;

  virtual void Send() = 0;
};

class AndroidNotificationSessionStartEventSender : public ISessionStartEventSender {
 public:
  void Send() override;
};

class NotificationSessionStartHandler {
 public:
  /// Reports the reminder that the game was opened from, if there is one.
  static void SendSessionStartAnalyticsEvent() { AndroidNotificationSessionStartEventSender().Send(); }
};

}  // namespace game
