// The desktop's notifications, through libnotify (a D-Bus client of the
// session's notification daemon). Only this file sees libnotify.
#include <libnotify/notify.h>

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/notify/NotificationBackend.h"

namespace eng {
namespace {

// A texture resource becomes its file; any other name is left to the
// desktop's icon theme.
std::string iconFor(const Notification& n) {
  // The large icon wins; the small one is used just when there is no large one.
  const std::string& name = n.largeIcon.empty() ? n.smallIcon : n.largeIcon;
  if (name.empty()) return {};
  // The path is made absolute because the notification daemon is another process, with a working
  // directory of its own.
  if (auto file = Assets::resourcePath(name, AssetKind::Texture))
    return std::filesystem::absolute(*file).string();
  return name;
}

NotifyUrgency urgencyOf(NotificationImportance importance) {
  switch (importance) {
    case NotificationImportance::Min:
    case NotificationImportance::Low:
      return NOTIFY_URGENCY_LOW;
    case NotificationImportance::Default:
    case NotificationImportance::High:
      return NOTIFY_URGENCY_NORMAL;
  }
  return NOTIFY_URGENCY_NORMAL;
}

// Starts libnotify on the first notification rather than on construction, so a run that shows none
// never touches it.
class DesktopNotifications : public NotificationBackend {
 public:
  ~DesktopNotifications() override {
    if (initialised_) notify_uninit();
  }

  void show(const ScheduledNotification& notification,
            const NotificationChannel& channel) override {
    // After a failed start the flag stays false, so the next notification tries again.
    if (!initialised_) {
      // The channel's name is the sender the desktop shows.
      initialised_ = notify_init(channel.name.empty() ? channel.id.c_str() : channel.name.c_str());
      if (!initialised_) return fail("libnotify could not start");
    }
    const Notification& n = notification.content;
    const std::string icon = iconFor(n);
    // libnotify needs a summary, so without a title the text moves up into its place and the body
    // is left out. Notifications::schedule() refuses a notification with neither.
    NotifyNotification* shown = notify_notification_new(
        n.title.empty() ? n.text.c_str() : n.title.c_str(),
        n.title.empty() ? nullptr : n.text.c_str(), icon.empty() ? nullptr : icon.c_str());
    // libnotify was started under the name of the first channel shown; this gives each later
    // notification the name of its own channel.
    if (!channel.name.empty()) notify_notification_set_app_name(shown, channel.name.c_str());
    notify_notification_set_urgency(shown, urgencyOf(channel.importance));
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
      fail(error && error->message ? error->message : "unknown error");
      // The error belongs to the caller once it is set, so it is freed here after its message has
      // been logged.
      if (error) g_error_free(error);
    }
    // Drops the reference taken at creation, whether or not the notification was shown.
    g_object_unref(G_OBJECT(shown));
  }

 private:
  void fail(const std::string& why) {
    if (failureLogged_) return;
    failureLogged_ = true;
    log("Notifications: the desktop shows no notifications (" + why + "); the game runs on");
  }

  bool initialised_ = false;
  bool failureLogged_ = false;
};

}  // namespace

std::unique_ptr<NotificationBackend> makeDesktopNotifications() {
  return std::make_unique<DesktopNotifications>();
}

}  // namespace eng
