/*
 * Logs each notification and stores copies of it and its channel, so replacing the channel later
 * leaves the record unchanged.
 */
#include "engine/core/Log.h"
#include "engine/notify/NotificationBackend.h"

namespace eng {

void RecordingNotifications::show(const ScheduledNotification& notification,
                                  const NotificationChannel& channel) {
  log("Notifications: shown \"" + notification.content.title + "\" on channel " + channel.id);
  shown_.push_back({notification, channel});
}

}  // namespace eng
