/*
 * Gives the words the notification file stores for an importance; reading compares with the same
 * words, so renaming one makes older files unreadable.
 */
#include "engine/notify/NotificationChannel.h"

namespace eng {

const char* importanceName(NotificationImportance importance) {
  switch (importance) {
    case NotificationImportance::Min:
      return "min";
    case NotificationImportance::Low:
      return "low";
    case NotificationImportance::Default:
      return "default";
    case NotificationImportance::High:
      return "high";
  }
  return "default";
}

}  // namespace eng
