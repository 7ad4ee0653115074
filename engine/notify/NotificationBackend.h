#pragma once
// Where due notifications are shown: the desktop's notifications (libnotify,
// in the real game), or a record kept in memory (tests, headless runs).
#include <memory>
#include <vector>

#include "engine/notify/Notification.h"
#include "engine/notify/NotificationChannel.h"

namespace eng {

class NotificationBackend {
 public:
  virtual ~NotificationBackend() = default;
  // Shows a notification that is due; a failure is logged, never thrown.
  virtual void show(const ScheduledNotification& notification,
                    const NotificationChannel& channel) = 0;
};

// Keeps every notification shown, in order, and logs its title.
class RecordingNotifications : public NotificationBackend {
 public:
  struct Shown {
    ScheduledNotification notification;
    NotificationChannel channel;
  };
  void show(const ScheduledNotification& notification, const NotificationChannel& channel) override;
  const std::vector<Shown>& shown() const { return shown_; }

 private:
  std::vector<Shown> shown_;
};

// The desktop's notifications through libnotify. Without a notification
// service (no session bus, no daemon) nothing shows and the first failure is
// logged once; the game runs on.
std::unique_ptr<NotificationBackend> makeDesktopNotifications();

}  // namespace eng
