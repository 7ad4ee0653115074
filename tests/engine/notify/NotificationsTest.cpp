// Local notifications: channels, the schedule, its file across restarts and
// damage, and due notifications shown once.
#include "engine/notify/Notifications.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TempDir.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Clock = std::chrono::system_clock;

const NotificationChannel kNews{"news", "Vaskor", NotificationImportance::High, "Game news"};

// Read in binary so that the text can be compared byte for byte with what a test wrote.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Directory iteration has no set order, so the names are sorted to give the tests a fixed list.
std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// One run of the game: a world with a notification service on the folder,
// recording what it shows, on a clock the test moves.
class GameRun {
 public:
  // The clock is held by reference: a test moves time by changing its own variable, which has to
  // outlive this run.
  GameRun(const fs::path& folder, Clock::time_point& now) {
    auto recorder = std::make_unique<RecordingNotifications>();
    // The plain pointer is taken before the move, since recorder is null once the service has been
    // given it.
    shown_ = recorder.get();
    service_ = &world_.addService(std::make_unique<Notifications>(folder, std::move(recorder)));
    service_->setClock([&now] { return now; });
  }
  Notifications& service() { return *service_; }
  const std::vector<RecordingNotifications::Shown>& shown() const { return shown_->shown(); }
  // Frames advance the world only. The service's clock stays put until the test changes now, so
  // stepping alone makes nothing fall due.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world_.step(1.0f / 60.0f);
  }

 private:
  World world_;
  Notifications* service_;         // owned by world_
  RecordingNotifications* shown_;  // owned by the service
};

class NotificationsTest : public testing::Test {
 protected:
  // The fire time counts from now at the moment of the call, so moving the clock later does not
  // shift it. A negative after gives a time already past.
  Notification note(const char* title, std::chrono::seconds after) {
    return {title, std::string(title) + " text", now + after, "icon_0", "icon_0"};
  }
  std::vector<std::string> titles(Notifications& n) {
    std::vector<std::string> out;
    for (const auto& s : n.scheduled()) out.push_back(s.content.title);
    return out;
  }
  fs::path file() const { return dir.path() / Notifications::kFileName; }

  // One folder for the whole test, so a second GameRun on it finds the file the first one left, as
  // after a restart.
  TempDir dir;
  // A time of day with a fraction of a millisecond, which the file rounds up.
  Clock::time_point now = Clock::time_point(1'700'000'000'123'456'789ns);
};

TEST_F(NotificationsTest, ScheduledNotificationsListInFireOrderAndCancel) {
  GameRun run(dir.path(), now);
  Notifications& n = run.service();
  ASSERT_TRUE(n.registerChannel(kNews));
  // Identifiers follow the order of the calls, starting at 1, while the list below follows the
  // fire times. The two 48h entries tie, so 1 comes before 3.
  EXPECT_EQ(n.schedule(note("late", 48h), "news"), 1);
  EXPECT_EQ(n.schedule(note("soon", 1h), "news"), 2);
  EXPECT_EQ(n.schedule(note("also late", 48h), "news"), 3);
  EXPECT_THAT(titles(n), ElementsAre("soon", "late", "also late"));  // equal times by id
  const ScheduledNotification first = n.scheduled()[0];
  EXPECT_EQ(first.id, 2);
  EXPECT_EQ(first.channel, "news");
  EXPECT_EQ(first.content.text, "soon text");
  // The clock plus one hour ends in 123.456789 ms, which becomes 124 ms.
  EXPECT_EQ(first.content.fireTime, Clock::time_point(1'700'003'600'124ms)) << "rounded up";

  EXPECT_TRUE(n.cancel(1));
  // cancel reports whether it removed something, so a second call on the same identifier returns
  // false, like one for an identifier never given out.
  EXPECT_FALSE(n.cancel(1));
  EXPECT_FALSE(n.cancel(42));
  EXPECT_THAT(titles(n), ElementsAre("soon", "also late"));
  n.cancelAll();
  EXPECT_TRUE(n.scheduled().empty());
  // Three were given out before, so the next is 4 even though the list is empty.
  EXPECT_EQ(n.schedule(note("after", 1h), "news"), 4) << "identifiers are never reused";
}

TEST_F(NotificationsTest, RefusedNotificationsGetNoIdentifierAndAreLogged) {
  GameRun run(dir.path(), now);
  Notifications& n = run.service();
  n.registerChannel(kNews);
  // Each case breaks one requirement and names the part of the log line that tells it from the
  // others. The byte FF can never occur in UTF-8.
  struct Case {
    const char* name;
    Notification notification;
    const char* channel;
    const char* logged;
  } cases[] = {
      {"an unknown channel", note("a", 1h), "weather", "no channel \"weather\"; not scheduled"},
      {"no title and no text", {"", "", now + 1h, "", ""}, "news", "needs a title or a text"},
      {"a title not in UTF-8", {"\xFF", "x", now + 1h, "", ""}, "news", "must be UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so a message from an earlier one cannot satisfy this check.
    LogCapture log;
    EXPECT_EQ(n.schedule(c.notification, c.channel), std::nullopt);
    EXPECT_TRUE(log.contains(c.logged));
  }
  EXPECT_TRUE(n.scheduled().empty());
  // Still 1 after three refusals: a refused call uses up no identifier.
  EXPECT_EQ(n.schedule(note("b", 1h), "news"), 1);
}

TEST_F(NotificationsTest, ChannelsAreReplacedByIdAndNeedOne) {
  GameRun run(dir.path(), now);
  Notifications& n = run.service();
  EXPECT_TRUE(n.registerChannel(kNews));
  // Same id with another name and importance, so registering it must overwrite the first entry
  // instead of adding one.
  NotificationChannel renamed = kNews;
  renamed.name = "Vaskor RTS";
  renamed.importance = NotificationImportance::Low;
  EXPECT_TRUE(n.registerChannel(renamed));
  EXPECT_TRUE(n.registerChannel({"alerts", "Alerts", NotificationImportance::Default, ""}));
  LogCapture log;
  EXPECT_FALSE(n.registerChannel({"", "Nameless", NotificationImportance::Default, ""}));
  EXPECT_TRUE(log.contains("a channel needs an id"));
  // Three registrations succeeded but two shared an id, which leaves two channels. They are listed
  // by id, so alerts comes before news although it was added later.
  ASSERT_EQ(n.channels().size(), 2u);
  EXPECT_EQ(n.channels()[0].id, "alerts");
  EXPECT_EQ(n.channel("news"), renamed);
  EXPECT_EQ(n.channel("weather"), std::nullopt);
}

TEST_F(NotificationsTest, TheScheduleAndTheChannelsSurviveARestart) {
  {
    // The inner scope destroys this world and its service before the second run starts, so
    // whatever that run knows came from the file.
    GameRun run(dir.path(), now);
    Notifications& n = run.service();
    n.registerChannel(kNews);
    n.registerChannel({"alerts", "Alerts", NotificationImportance::Min, "Rare alerts"});
    n.schedule(note("tomorrow", 24h), "news");
    n.schedule(note("cancelled", 2h), "alerts");
    n.schedule({"Title only", "", now + 3h, "", ""}, "alerts");
    // Identifier 2 is the cancelled one. What remains is 1, due in 24 hours, and 3, due in 3, so 3
    // heads the list after the restart.
    n.cancel(2);
  }
  EXPECT_THAT(entries(dir.path()), ElementsAre("notifications.json")) << "no temporary left";
  GameRun run(dir.path(), now);
  Notifications& n = run.service();
  EXPECT_EQ(n.channel("news"), kNews);
  EXPECT_EQ(n.channel("alerts"),
            (NotificationChannel{"alerts", "Alerts", NotificationImportance::Min, "Rare alerts"}));
  ASSERT_EQ(n.scheduled().size(), 2u);
  const ScheduledNotification kept = n.scheduled()[0];
  EXPECT_EQ(kept.id, 3);
  // The fire time is copied from the entry itself, so this compares only the other fields. The
  // rounded time is checked on the next entry.
  EXPECT_EQ(kept.content, (Notification{"Title only", "", kept.content.fireTime, "", ""}));
  Notification expected = note("tomorrow", 24h);
  expected.fireTime = Clock::time_point(1'700'086'400'124ms);
  EXPECT_EQ(n.scheduled()[1], (ScheduledNotification{1, "news", expected}));
  // Only 1 and 3 are left in the schedule, but the next identifier is still 4, because the file
  // stores nextId separately.
  EXPECT_EQ(n.schedule(note("next", 1h), "news"), 4) << "identifiers go on after a restart";
}

TEST_F(NotificationsTest, ADueNotificationIsShownOnceAndDropped) {
  {
    GameRun run(dir.path(), now);
    Notifications& n = run.service();
    n.registerChannel(kNews);
    // Scheduled out of order on purpose: the one with identifier 1 fires a second after the one
    // with identifier 2, so the order shown must come from the times.
    n.schedule(note("second", 24h), "news");
    n.schedule(note("first", 24h - 1s), "news");
    n.schedule(note("later", 25h), "news");
    run.step(10);
    EXPECT_TRUE(run.shown().empty());
    // Rounding moved the fire time of the second one less than a millisecond past 24 hours, so the
    // extra millisecond is enough to reach it.
    now += 24h + 1ms;  // past both (times round up to the millisecond)
    EXPECT_TRUE(run.shown().empty()) << "shown in the input phase, not before";
    run.step();
    ASSERT_EQ(run.shown().size(), 2u);
    EXPECT_EQ(run.shown()[0].notification.content.title, "first");
    EXPECT_EQ(run.shown()[1].notification.content.title, "second");
    EXPECT_EQ(run.shown()[1].notification.id, 1);
    EXPECT_EQ(run.shown()[1].channel, kNews);
    run.step(10);
    EXPECT_EQ(run.shown().size(), 2u) << "each is shown once";
    EXPECT_THAT(titles(n), ElementsAre("later"));
    // The clock is now 26 hours past the start and the last one was due at 25. No step follows in
    // this run, so it stays in the file.
    now += 2h;  // the game closes before the last one is due
  }
  GameRun run(dir.path(), now);
  EXPECT_THAT(titles(run.service()), ElementsAre("later")) << "shown ones are gone from the file";
  // It is an hour overdue here, well inside the one-day limit, so the first step shows it.
  run.step();
  ASSERT_EQ(run.shown().size(), 1u) << "one that fell due while the game was closed";
  EXPECT_EQ(run.shown()[0].notification.content.title, "later");
  EXPECT_TRUE(run.service().scheduled().empty());
}

TEST_F(NotificationsTest, OnlyThoseLessThanADayPastDueShowAfterARestart) {
  {
    GameRun run(dir.path(), now);
    Notifications& n = run.service();
    n.registerChannel(kNews);
    for (int day = 1; day <= 7; ++day)  // the game opened once a day for a week
      n.schedule(note(("day " + std::to_string(day)).c_str(), day * 24h), "news");
  }
  // Day 7 is 2 hours overdue and day 6 already 26, so days 1 to 6 pass the one-day limit and are
  // dropped.
  now += 7 * 24h + 2h;  // closed for a week; the last one fell due two hours ago
  // Capturing starts before the run is built, so messages logged while the service starts are
  // caught as well.
  LogCapture log;
  GameRun run(dir.path(), now);
  run.step();
  ASSERT_EQ(run.shown().size(), 1u) << "not a heap of stale ones";
  EXPECT_EQ(run.shown()[0].notification.content.title, "day 7");
  EXPECT_TRUE(run.service().scheduled().empty()) << "the stale ones are dropped from the file";
  // The limit is printed in minutes: 24 hours is 1440. The six are reported in a single message.
  EXPECT_TRUE(log.contains("6 notification(s) due more than 1440 min ago dropped unshown"));
  run.step(10);
  EXPECT_EQ(run.shown().size(), 1u);

  // Exactly a day past due still shows; the limit can be set.
  run.service().staleAfter = 30min;
  // schedule accepts a time already past. With the limit at 30 minutes, the hour-old one is
  // dropped at the next step and the ten-minute-old one is shown.
  run.service().schedule(note("an hour ago", -1h), "news");
  run.service().schedule(note("ten minutes ago", -10min), "news");
  run.step();
  // The recorder's list keeps growing: day 7 is still entry 0, so only one of the two was added.
  ASSERT_EQ(run.shown().size(), 2u);
  EXPECT_EQ(run.shown()[1].notification.content.title, "ten minutes ago");
  run.service().staleAfter = 24h;
  run.service().schedule(note("a day ago", -24h), "news");
  run.step();
  ASSERT_EQ(run.shown().size(), 3u);
  EXPECT_EQ(run.shown()[2].notification.content.title, "a day ago");
}

TEST_F(NotificationsTest, ADamagedFileIsSetAsideAndTheServiceStartsEmpty) {
  // These two pieces are well formed, so a case built from them fails only for the flaw it adds.
  const std::string channels =
      R"("channels": [{"id": "news", "name": "N", "importance": "high", "description": ""}])";
  const std::string one = R"({"id": 1, "channel": "news", "title": "t", "text": "", )"
                          R"("fireTime": 5, "smallIcon": "", "largeIcon": ""})";
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"not JSON", "{\"nextId\": 2,", "not JSON"},
      {"empty", "", "not JSON"},
      {"a list", "[]", "not a JSON object"},
      {"no nextId", "{" + channels + R"(, "scheduled": []})", "the file has no nextId"},
      {"an unknown importance",
       R"({"nextId": 1, "channels": [{"id": "n", "name": "", "importance": "loud",)"
       R"( "description": ""}], "scheduled": []})",
       "importance \"loud\" is not min, low, default or high"},
      {"an unlisted channel", R"({"nextId": 2, "channels": [], "scheduled": [)" + one + "]}",
       "is on channel news, which is not listed"},
      {"an id not below nextId", "{\"nextId\": 1, " + channels + ", \"scheduled\": [" + one + "]}",
       "has id 1, not 1 to nextId - 1"},
      {"a repeated id",
       "{\"nextId\": 2, " + channels + ", \"scheduled\": [" + one + ", " + one + "]}",
       "id 1 is listed twice"},
      {"a time as text",
       "{\"nextId\": 2, " + channels +
           R"(, "scheduled": [{"id": 1, "channel": "news", )"
           R"("title": "t", "text": "", "fireTime": "tomorrow", "smallIcon": "", "largeIcon": ""}]})",
       "fireTime is not a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // service looks for it.
    std::ofstream(folder.path() / Notifications::kFileName, std::ios::binary) << c.text;
    LogCapture log;
    GameRun run(folder.path(), now);
    Notifications& n = run.service();
    EXPECT_TRUE(n.scheduled().empty());
    EXPECT_TRUE(n.channels().empty());
    EXPECT_TRUE(log.contains(std::string("is damaged (")));
    // If the reason is missing, the first logged line is printed to show what was reported
    // instead.
    EXPECT_TRUE(log.contains(c.reason)) << (log.lines().empty() ? "" : log.lines()[0]);
    // Just one entry: the damaged file was renamed, not copied, and no new one is written until
    // something changes.
    const auto names = entries(folder.path());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_THAT(names[0], testing::StartsWith("notifications.json.damaged-"));
    EXPECT_EQ(readFile(folder.path() / names[0]), c.text) << "kept as it was";
    // The service works on, with a fresh file.
    n.registerChannel(kNews);
    // The count starts again at 1, even where the damaged text held a nextId of 2.
    EXPECT_EQ(n.schedule(note("fresh", 1h), "news"), 1);
    // The file set aside and the new one stand side by side, so saving did not overwrite the
    // damaged copy.
    EXPECT_EQ(entries(folder.path()).size(), 2u);
  }
  // A folder where the file should be is set aside too.
  fs::create_directories(file());
  LogCapture log;
  GameRun run(dir.path(), now);
  EXPECT_TRUE(log.contains("is damaged (not a regular file)"));
  EXPECT_FALSE(fs::exists(file()));
}

TEST_F(NotificationsTest, TheWorldsServiceUsesTheStorageFolderAndRecords) {
  // The folder is set before the world is first asked for its service, so that the service is
  // created on it.
  Notifications::setStorageFolder(dir.path() / "user");
  World world;
  Notifications& n = Notifications::of(world);
  // of() returns the same service for the same world on each call.
  EXPECT_EQ(&Notifications::of(world), &n);
  EXPECT_EQ(n.file(), dir.path() / "user" / Notifications::kFileName);
  EXPECT_NE(dynamic_cast<RecordingNotifications*>(&n.backend()), nullptr);

  LogCapture log;
  n.registerChannel(kNews);
  // This service was not given the fixture's clock, so the fire time is taken from its own now().
  // One second overdue, it is shown by the next step.
  n.schedule({"Due", "now", n.now() - 1s, "", ""}, "news");
  world.step(0.1f);
  EXPECT_TRUE(log.contains("Notifications: shown \"Due\" on channel news"));
}

TEST(DesktopNotifications, WithoutANotificationServiceNothingShowsAndItIsLoggedOnce) {
  // Nothing creates a socket named bus in this empty folder, so a connection to that address has
  // to fail.
  TempDir runtime;
  // No session bus to reach, whatever the machine has.
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (runtime.path() / "bus").string()).c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  unsetenv("DISPLAY");
  // Made after the environment is changed, so that it cannot pick up the machine's own session.
  auto desktop = makeDesktopNotifications();
  const ScheduledNotification n{1, "news", {"Need a break?", "Play", Clock::now(), "icon_0", ""}};
  LogCapture log;
  desktop->show(n, kNews);
  desktop->show(n, kNews);
  const auto lines = log.lines();
  // Counts the matching lines instead of using contains(), which could not tell one message from
  // two. Two calls to show must leave exactly one.
  const auto failures = std::count_if(lines.begin(), lines.end(), [](const auto& l) {
    return l.find("the desktop shows no notifications") != std::string::npos;
  });
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace eng::test
