#pragma once
// A channel that notifications are posted on: the category a player can
// recognise (and on a phone, switch off). Registered by the game at start.
#include <string>

namespace eng {

// How strongly a channel's notifications ask for attention. On the desktop,
// Min and Low show as low urgency, Default and High as normal urgency.
enum class NotificationImportance { Min, Low, Default, High };

struct NotificationChannel {
  std::string id;    // the name notifications give to be posted on it; not empty
  std::string name;  // shown to the player (the desktop shows it as the sender)
  NotificationImportance importance = NotificationImportance::Default;
  std::string description;  // what the channel is for, shown to the player

  bool operator==(const NotificationChannel&) const = default;
};

// "min", "low", "default", "high" (the names in the notification file).
const char* importanceName(NotificationImportance importance);

}  // namespace eng
