#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/services/service.h"

namespace platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::int64_t fireTime = 0;       ///< Unix milliseconds.
  std::int64_t repeatSeconds = 0;  ///< 0 for once only.
  std::uint32_t color = 0;         ///< 0xRRGGBBAA.
  std::string channelId;
};

/// The device's local reminders. Any call may throw.
class Notifications : public Service {
 public:
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAll() = 0;
  /// The reminder that the player opened the game from.
  virtual std::optional<Notification> OpenedFrom() const = 0;
};

/// Keeps the schedule in the data folder's "reminders.json". Nothing shows the reminders, so none opens the game.
class LocalNotifications final : public Notifications {
 public:
  explicit LocalNotifications(DataFolder folder);

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void CancelAll() override;
  std::optional<Notification> OpenedFrom() const override { return std::nullopt; }

  const std::vector<NotificationChannel>& Channels() const { return _channels; }
  /// What this launch has scheduled.
  const std::vector<Notification>& Scheduled() const { return _scheduled; }

 private:
  void SaveSoon();
  void Save() const;

  DataFolder _folder;
  std::vector<NotificationChannel> _channels;
  std::vector<Notification> _scheduled;
  bool _savePending = false;
};

}  // namespace platform
