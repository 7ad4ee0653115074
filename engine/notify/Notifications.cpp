// The notification service: channels, the schedule and its file, due notifications.
#include "engine/notify/Notifications.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/notify/detail/NotificationFile.h"
#include "engine/platform/AtomicFile.h"

namespace eng {
namespace {

// Both settings are read when Notifications::of() makes a service. A service that already exists
// keeps its folder and back end, so set them before the first use in a world.
std::filesystem::path gFolder;
NotificationOutput gOutput = NotificationOutput::Recording;

// Ids are unique, so the tie-break leaves no two notifications equal and the order does not depend
// on the sort, which is not stable.
bool earlier(const ScheduledNotification& a, const ScheduledNotification& b) {
  if (a.content.fireTime != b.content.fireTime) return a.content.fireTime < b.content.fireTime;
  return a.id < b.id;
}

}  // namespace

void Notifications::setStorageFolder(const std::filesystem::path& folder) {
  gFolder = folder;
}

void Notifications::setOutput(NotificationOutput output) {
  gOutput = output;
}

Notifications& Notifications::of(World& world) {
  if (auto* s = world.service<Notifications>()) return *s;
  std::unique_ptr<NotificationBackend> backend;
  if (gOutput == NotificationOutput::Desktop) {
    backend = makeDesktopNotifications();
  } else {
    backend = std::make_unique<RecordingNotifications>();
  }
  return world.addService(std::make_unique<Notifications>(gFolder, std::move(backend)));
}

// An empty file_ is the sign for memory only: it stays empty when no folder is given or the folder
// cannot be made, and save() then does nothing.
Notifications::Notifications(const std::filesystem::path& folder,
                             std::unique_ptr<NotificationBackend> backend)
    : backend_(std::move(backend)), clock_([] { return std::chrono::system_clock::now(); }) {
  if (folder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    log("Notifications: cannot create " + folder.string() + " (" +
        (error ? error.message() : "not a directory") + "); notifications are kept in memory");
    return;
  }
  file_ = folder / kFileName;
  removeStaleTemporaries(file_);
  load();
}

Notifications::~Notifications() = default;

// ----- channels

bool Notifications::registerChannel(const NotificationChannel& channel) {
  if (channel.id.empty()) {
    log("Notifications: a channel needs an id; not registered");
    return false;
  }
  // Bad text must be stopped here: the JSON writer throws nlohmann's own exception on it, which
  // the handler in save() does not catch.
  if (!detail::isValidUtf8(channel.id) || !detail::isValidUtf8(channel.name) ||
      !detail::isValidUtf8(channel.description)) {
    log("Notifications: channel texts must be UTF-8; not registered");
    return false;
  }
  const auto it = channels_.find(channel.id);
  // A game registers its channels at every start; an unchanged one costs no write.
  if (it != channels_.end() && it->second == channel) return true;  // nothing to write
  // Scheduled notifications hold just the channel's id, so those already waiting will be shown
  // with the new name and importance.
  channels_.insert_or_assign(channel.id, channel);
  save();
  return true;
}

std::optional<NotificationChannel> Notifications::channel(std::string_view id) const {
  const auto it = channels_.find(id);
  if (it == channels_.end()) return std::nullopt;
  return it->second;
}

std::vector<NotificationChannel> Notifications::channels() const {
  std::vector<NotificationChannel> out;
  for (const auto& [id, c] : channels_) out.push_back(c);
  return out;
}

// ----- the schedule

std::optional<int32_t> Notifications::schedule(const Notification& notification,
                                               std::string_view channelId) {
  // Keeps the rule that every scheduled notification has a registered channel. showDue() looks the
  // channel up without a check, and the file reader refuses a book that breaks the rule.
  if (!channels_.contains(channelId)) {
    log("Notifications: no channel \"" + std::string(channelId) + "\"; not scheduled");
    return std::nullopt;
  }
  const Notification& n = notification;
  if (n.title.empty() && n.text.empty()) {
    log("Notifications: a notification needs a title or a text; not scheduled");
    return std::nullopt;
  }
  for (const std::string* t : {&n.title, &n.text, &n.smallIcon, &n.largeIcon}) {
    if (!detail::isValidUtf8(*t)) {
      log("Notifications: notification texts must be UTF-8; not scheduled");
      return std::nullopt;
    }
  }
  // Stopping at the maximum keeps the increment below from overflowing and nextId within the range
  // the reader accepts. The last id given is 2147483646.
  if (nextId_ == std::numeric_limits<int32_t>::max()) {
    log("Notifications: no identifiers left; not scheduled");
    return std::nullopt;
  }
  // The id is used up for good: cancelling does not give it back, and the counter is saved with
  // the schedule.
  ScheduledNotification s{nextId_++, std::string(channelId), n};
  // The file keeps milliseconds; round up so that a restart changes nothing.
  s.content.fireTime = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      std::chrono::ceil<std::chrono::milliseconds>(n.fireTime));
  const int32_t id = s.id;
  scheduled_.emplace(id, std::move(s));
  save();
  return id;
}

bool Notifications::cancel(int32_t id) {
  // Nothing is written when no notification had that id.
  if (scheduled_.erase(id) == 0) return false;
  save();
  return true;
}

void Notifications::cancelAll() {
  if (scheduled_.empty()) return;
  scheduled_.clear();
  save();
}

std::vector<ScheduledNotification> Notifications::scheduled() const {
  std::vector<ScheduledNotification> out;
  for (const auto& [id, s] : scheduled_) out.push_back(s);
  std::sort(out.begin(), out.end(), earlier);
  return out;
}

void Notifications::onPhase(Phase phase, World&) {
  if (phase == Phase::Input) showDue();
}

// Takes the due notifications out of the schedule, shows them in order of time and writes the file
// once for the whole batch, dropped ones included.
void Notifications::showDue() {
  if (scheduled_.empty()) return;
  // The clock is read once, so all notifications of this pass are judged by the same moment.
  const auto time = now();
  // Copies are collected first, because erasing from the map while looping over it would
  // invalidate the iterator in use.
  std::vector<ScheduledNotification> due;
  for (const auto& [id, s] : scheduled_)
    if (s.content.fireTime <= time) due.push_back(s);
  if (due.empty()) return;
  std::sort(due.begin(), due.end(), earlier);
  int stale = 0;
  for (const ScheduledNotification& s : due) {
    scheduled_.erase(s.id);  // shown once, even if the back end fails
    // Exactly staleAfter past due still shows: with 24 hours, one due 24 hours ago is shown and
    // one due a millisecond earlier is dropped.
    if (time - s.content.fireTime > staleAfter) {
      ++stale;
      continue;
    }
    backend_->show(s, channels_.at(s.channel));
  }
  if (stale > 0)
    log("Notifications: " + std::to_string(stale) + " notification(s) due more than " +
        std::to_string(std::chrono::duration_cast<std::chrono::minutes>(staleAfter).count()) +
        " min ago dropped unshown");
  save();
}

// ----- the file

void Notifications::load() {
  std::optional<std::string> text;
  std::string problem;
  try {
    text = readFileIfPresent(file_);
    // No file is the normal first start: the service stays empty and nothing is logged.
    if (!text) return;
    // The whole book is read and checked before any member changes, so a damaged file leaves no
    // half-loaded schedule and nextId_ stays 1.
    detail::NotificationBook book = detail::readNotificationBook(*text);
    nextId_ = book.nextId;
    for (NotificationChannel& c : book.channels) channels_.emplace(c.id, std::move(c));
    for (ScheduledNotification& s : book.scheduled) scheduled_.emplace(s.id, std::move(s));
    return;
  } catch (const std::runtime_error& e) {
    problem = e.what();
  }
  try {
    // The file has to be moved away now, since the next save() would replace it with the nearly
    // empty schedule.
    const auto target = setAsideDamagedFile(file_);
    log("Notifications: " + file_.string() + " is damaged (" + problem + "); set aside as " +
        target.string() + "; starting empty");
  } catch (const std::runtime_error& e) {
    log("Notifications: " + file_.string() + " is damaged (" + problem +
        ") and could not be set aside: " + e.what() + "; starting empty");
  }
}

// Writes the full state, not a difference. A failure is logged and not passed on; file_ stays set,
// so the next change tries to write everything again.
void Notifications::save() {
  if (file_.empty()) return;
  detail::NotificationBook book;
  book.nextId = nextId_;
  book.channels = channels();
  book.scheduled = scheduled();
  try {
    replaceFileAtomically(file_, detail::writeNotificationBook(book));
  } catch (const std::runtime_error& e) {
    log(std::string("Notifications: ") + e.what() + "; the schedule is kept in memory");
  }
}

}  // namespace eng
