/*
 * Registers a notification channel when the scene starts, then schedules on it the message that
 * invitation builds from the system language and a due time.
 */
#include "game/online/Notif.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/notify/NotificationChannel.h"
#include "engine/notify/Notifications.h"
#include "engine/platform/Device.h"
#include "game/ExecutionOrder.h"

namespace {

constexpr const char* kChannelId = "channel_id";
constexpr auto kDelay = std::chrono::hours(24);
constexpr const char* kIcon = "icon_0";  // resources/icon_0.png, the application's icon

}  // namespace

ENG_COMPONENT(Notif, order::Interface) {}

eng::Notification Notif::invitation(const std::string& languageCode,
                                    std::chrono::system_clock::time_point fireTime) {
  eng::Notification n;
  // Only the exact code "fr" selects French; a longer form such as "fr-CA" would get the English
  // text.
  if (languageCode == "fr") {
    n.title = "Besoin de d\u00e9stresser?";
    n.text = "Jouez 5 minutes";
  } else {
    n.title = "Need to de-stress?";
    n.text = "Play 5 minutes";
  }
  n.fireTime = fireTime;
  n.smallIcon = kIcon;
  n.largeIcon = kIcon;
  return n;
}

void Notif::onStart() {
  eng::log("Notif start");
  eng::Notifications& notifications = eng::Notifications::of(world());
  // The channel comes first: Android 8 and later do not show a notification whose channel is
  // unknown.
  notifications.registerChannel(
      {kChannelId, "Vaskor RTS", eng::NotificationImportance::High, "Vaskor notifications"});
  // The due time is counted from the notification service's own clock.
  notifications.schedule(invitation(eng::Device::languageCode(), notifications.now() + kDelay),
                         kChannelId);
}
