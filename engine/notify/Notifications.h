#pragma once
// Local notifications of a world: channels, and notifications scheduled for
// a time on the wall clock, shown through a back end once due.
//
//   Notifications& n = Notifications::of(world());
//   n.registerChannel({"news", "My game", NotificationImportance::High, "News"});
//   n.schedule({"Title", "Text", n.now() + std::chrono::hours(24)}, "news");
//
// The channels and the schedule are kept in notifications.json in the user
// data directory, rewritten whole (a temporary file renamed into place) at
// each change, so they survive a restart and a crash. A file that cannot be
// read is set aside as notifications.json.damaged-<time>, logged, and the
// service starts empty. Without a folder it keeps everything in memory.
//
// While the game runs, the service's input phase shows every notification
// whose time has come (the earliest first) once, and drops it; those that
// fell due while the game was closed show in its first frame, unless they are
// more than `staleAfter` past due: those are dropped unshown, so a game closed
// for a week does not greet the player with a heap of them. Main thread only.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/notify/Notification.h"
#include "engine/notify/NotificationBackend.h"
#include "engine/notify/NotificationChannel.h"

namespace eng {

// Which back end the services made by Notifications::of use.
enum class NotificationOutput {
  Recording,  // kept in memory and logged (the default: tests, headless runs)
  Desktop,    // the desktop's notifications (a player's run)
};

class Notifications : public Service {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static constexpr const char* kFileName = "notifications.json";
  // A notification due longer ago than this is dropped unshown; 0 or more.
  std::chrono::system_clock::duration staleAfter = std::chrono::hours(24);

  // For the services Notifications::of makes from now on: the folder that
  // holds the file (empty: memory only) and the back end.
  static void setStorageFolder(const std::filesystem::path& folder);
  static void setOutput(NotificationOutput output);

  // The world's notification service, added on first use.
  static Notifications& of(World& world);
  // Loads the file in `folder` (created if missing; empty: memory only).
  Notifications(const std::filesystem::path& folder, std::unique_ptr<NotificationBackend> backend);
  ~Notifications() override;

  // ----- channels
  // Adds a channel or replaces the one with its id; false (logged) for an
  // empty id or a text that is not UTF-8.
  bool registerChannel(const NotificationChannel& channel);
  std::optional<NotificationChannel> channel(std::string_view id) const;
  std::vector<NotificationChannel> channels() const;  // by id

  // ----- the schedule
  // Schedules a notification on a registered channel and returns its id;
  // nothing (logged) for an unknown channel, no title and no text, or a text
  // that is not UTF-8. A time already past is shown in the next input phase.
  std::optional<int32_t> schedule(const Notification& notification, std::string_view channelId);
  // Drops a scheduled notification; false when there is none with that id.
  bool cancel(int32_t id);
  void cancelAll();
  // The notifications waiting, the earliest first (equal times: by id).
  std::vector<ScheduledNotification> scheduled() const;

  // The wall clock the schedule is judged by (tests set their own).
  std::chrono::system_clock::time_point now() const { return clock_(); }
  void setClock(Clock clock) { clock_ = std::move(clock); }

  NotificationBackend& backend() { return *backend_; }
  // The file the schedule is kept in; empty when kept in memory only.
  const std::filesystem::path& file() const { return file_; }

  void onPhase(Phase phase, World& world) override;

 private:
  void load();
  void save();
  void showDue();

  std::filesystem::path file_;
  std::unique_ptr<NotificationBackend> backend_;
  Clock clock_;
  int32_t nextId_ = 1;
  std::map<std::string, NotificationChannel, std::less<>> channels_;
  std::map<int32_t, ScheduledNotification> scheduled_;
};

}  // namespace eng
