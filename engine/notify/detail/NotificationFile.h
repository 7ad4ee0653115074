#pragma once
// Engine-private: the notification file's JSON, in and out.
//   {"nextId": 3,
//    "channels": [{"id": "news", "name": "My game", "importance": "high",
//                  "description": "News"}],
//    "scheduled": [{"id": 2, "channel": "news", "title": "...", "text": "...",
//                   "fireTime": 1718000000000, "smallIcon": "", "largeIcon": ""}]}
// fireTime is milliseconds since 1970-01-01 UTC.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/notify/Notification.h"
#include "engine/notify/NotificationChannel.h"

namespace eng::detail {

struct NotificationBook {
  int32_t nextId = 1;  // above every id given so far
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
};

std::string writeNotificationBook(const NotificationBook& book);
// Throws std::runtime_error saying what is wrong: not JSON, a member missing
// or of another type, an unknown importance or channel, a repeated or
// out-of-range id, a time out of range.
NotificationBook readNotificationBook(const std::string& text);
// Whether the text can stand in the file (JSON texts are UTF-8).
bool isValidUtf8(const std::string& text);

}  // namespace eng::detail
