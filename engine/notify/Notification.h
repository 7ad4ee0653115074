#pragma once
// A local notification: what it says and when it is due. Texts are UTF-8.
#include <chrono>
#include <cstdint>
#include <string>

namespace eng {

struct Notification {
  std::string title;  // first line, in bold on the desktop; title or text must not be empty
  std::string text;   // the message under the title
  // When it is due, on the wall clock (Notifications::now() plus a delay);
  // kept to the millisecond, rounded up.
  std::chrono::system_clock::time_point fireTime;
  std::string smallIcon;  // texture resource name (resources/<name>.png) or a desktop icon name
  std::string largeIcon;  // likewise; the desktop shows the large icon, else the small one

  bool operator==(const Notification&) const = default;
};

// A notification waiting to be shown.
struct ScheduledNotification {
  int32_t id = 0;       // from 1, never reused in a data directory
  std::string channel;  // the id of the channel it is posted on
  Notification content;

  bool operator==(const ScheduledNotification&) const = default;
};

}  // namespace eng
