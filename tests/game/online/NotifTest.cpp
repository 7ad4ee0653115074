// The invitation back: one notification 24 hours after each start of its
// scene, in French on a French system and in English on any other.
#include "game/online/Notif.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/notify/Notifications.h"
#include "engine/platform/Device.h"
#include "tests/support/Harness.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// One system locale with the title and text expected for it.
struct LanguageCase {
  const char* locale;
  const char* title;
  const char* text;
};

TEST(Notif, EachStartSchedulesOneFor24HoursLaterInTheSystemsLanguage) {
  // Both spellings of a French locale, with underscore and with hyphen, and a region other than
  // France must give French. Everything else, even the bare "C" locale, falls back to English.
  const LanguageCase cases[] = {
      {"fr_FR.UTF-8", "Besoin de d\u00e9stresser?", "Jouez 5 minutes"},
      {"fr-CA", "Besoin de d\u00e9stresser?", "Jouez 5 minutes"},
      {"en_GB.UTF-8", "Need to de-stress?", "Play 5 minutes"},
      {"es_ES.UTF-8", "Need to de-stress?", "Play 5 minutes"},
      {"ru_RU.UTF-8", "Need to de-stress?", "Play 5 minutes"},
      {"C", "Need to de-stress?", "Play 5 minutes"},
  };
  // A fixed time makes the fire time exact: 24 hours are 86,400 s, so each case expects
  // 1,800,086,400 s.
  const Clock::time_point now{1'800'000'000s};
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.locale);
    eng::Device::setLanguage(c.locale);
    // A new world for each case, so the count of one below is not raised by the cases before it.
    eng::test::Harness h;
    eng::Notifications& n = eng::Notifications::of(h.world());
    // Installed before the component exists, because its start reads the clock to work out the
    // fire time.
    n.setClock([&] { return now; });
    eng::LogCapture log;
    h.world().create("Notif").add<Notif>();
    h.step();
    EXPECT_TRUE(log.contains("Notif start"));
    EXPECT_EQ(n.channel("channel_id"), (eng::NotificationChannel{"channel_id", "Vaskor RTS",
                                                                 eng::NotificationImportance::High,
                                                                 "Vaskor notifications"}));
    ASSERT_EQ(n.scheduled().size(), 1u);
    const eng::ScheduledNotification s = n.scheduled()[0];
    EXPECT_EQ(s.channel, "channel_id");
    EXPECT_EQ(s.content, (eng::Notification{c.title, c.text, now + 24h, "icon_0", "icon_0"}));
  }
  eng::Device::setLanguage("");
}

TEST(Notif, EveryStartAddsOneAndEarlierOnesStay) {
  eng::Device::setLanguage("en");
  eng::test::Harness h;
  eng::Notifications& n = eng::Notifications::of(h.world());
  Clock::time_point now{1'800'000'000s};
  // Captures the variable by reference, so adding to `now` further down moves the clock that the
  // notifications see.
  n.setClock([&] { return now; });
  h.world().create("Notif").add<Notif>();
  h.step();
  now += 3h;
  // The scene change removes the first component but must leave its scheduled notification in
  // place.
  h.load("Empty");
  h.world().create("Notif").add<Notif>();  // the scene opened again
  h.step();
  ASSERT_EQ(n.scheduled().size(), 2u);
  // The first keeps its own time, while the second fires 24 hours after the moved clock, which is
  // 27 hours after the first start.
  EXPECT_EQ(n.scheduled()[0].content.fireTime, Clock::time_point{1'800'000'000s} + 24h);
  EXPECT_EQ(n.scheduled()[1].content.fireTime, now + 24h);
  // Both starts register the same channel id, which must not produce a second channel.
  EXPECT_EQ(n.channels().size(), 1u);
}

TEST(Notif, ItsIconIsAGameTexture) {
  eng::test::Harness h;  // the game's resources
  EXPECT_TRUE(eng::Assets::resourcePath("icon_0", eng::AssetKind::Texture).has_value());
}

}  // namespace
