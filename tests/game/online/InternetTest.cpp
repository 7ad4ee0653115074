// The game server's client without a network: its forms, the one client that
// survives scene loads, and a game without a server address.
#include "game/online/Internet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/web/WebRequests.h"
#include "game/match/GestionJeu.h"
#include "game/online/SendStats.h"
#include "game/persistence/StoredData.h"
#include "tests/support/Harness.h"

// The client and the stored data are process-wide: every test runs in its own process.
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Counts the captured lines that contain the fragment anywhere, so a line with two hits still
// counts once. The match is plain text: "Internet#SendScore" does not also count
// "Internet#RoutineSendScore", because there the '#' is followed by another word.
long linesWith(const eng::LogCapture& log, const std::string& fragment) {
  const auto lines = log.lines();
  return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(fragment) != std::string::npos;
  });
}

TEST(Internet, FormsListTheirFieldsInTheServersOrder) {
  // Asked of the device instead of written out, so the expected forms hold on whatever machine
  // runs the test.
  const std::string model = eng::Device::model();
  StoredData::version = "1.4 beta";
  // No localid has been set in this process yet. The field must still be sent, with an empty
  // value, because the comparison covers the number and order of the fields as well as their
  // contents.
  EXPECT_EQ(
      Internet::userForm().fields(),
      (Fields{
          {"localid", ""}, {"action", "user"}, {"version", "1.4 beta"}, {"devicemodel", model}}));
  // The form is built anew on each call from the stored data of that moment, so the new id shows
  // at once in the first field.
  StoredData::localid = "orc-7";
  EXPECT_EQ(Internet::userForm().fields()[0],
            (std::pair<std::string, std::string>{"localid", "orc-7"}));
  // The arguments go in as score, coin, time played. The negative coin value must come out as
  // "-3", neither clamped to zero nor stripped of its sign.
  EXPECT_EQ(Internet::scoreForm(1200, -3, 61).fields(), (Fields{{"localid", "orc-7"},
                                                                {"action", "score"},
                                                                {"score", "1200"},
                                                                {"coin", "-3"},
                                                                {"timeplayed", "61"},
                                                                {"version", "1.4 beta"},
                                                                {"devicemodel", model}}));
}

TEST(Internet, ASecondClientRemovesItselfAndTheFirstSurvivesSceneLoads) {
  eng::test::Harness h;
  // Held as a Ref because the test must ask later whether the component still exists, which a
  // plain C++ reference could not tell.
  eng::Ref<Internet> first = h.world().create("Internet").add<Internet>();
  h.step();
  EXPECT_EQ(Internet::instance, first);
  eng::Ref<Internet> copy = h.world().create("Internet").add<Internet>();
  // The copy takes itself out by the end of this frame. Until then two clients exist, so the
  // checks have to come after the step.
  h.step();
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(Internet::instance, first);
  // The scene change is the real trial: the first client has to outlive the scene it was created
  // in.
  h.load("Empty");
  h.step();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(Internet::instance, first);
  EXPECT_FALSE(StoredData::init);  // the first client's start loaded the stored data
}

TEST(Internet, TheMenusCopyBecomesTheClientWhenTheMenuIsTheFirstScene) {
  eng::test::Harness h;
  h.load("Menu");
  h.step();
  // A Ref of its own, not a second look at the static, so the last comparison can show that the
  // load neither removed nor replaced the client.
  const eng::Ref<Internet> client = Internet::instance;
  ASSERT_FALSE(client.empty());
  h.load("Empty");
  h.step();
  EXPECT_FALSE(client.empty());
  EXPECT_EQ(Internet::instance, client);
}

TEST(OnlineServers, WithoutAnAddressNothingIsSentAndThatIsLoggedOncePerService) {
  eng::test::Harness h;  // the settings are not loaded: both addresses are empty
  eng::LogCapture log;
  Internet& client = h.world().create("Internet").add<Internet>();
  h.world().create("Stats").add<SendStats>();
  h.step();
  // Three requests are tried, two for the user and one for the score. Together they may leave only
  // one line about the missing address.
  client.GetUser();
  client.SendScore(10, 20, 30);
  client.GetUser();
  // A second report component makes a second attempt, which must not repeat the line that the
  // first one logged.
  h.world().create("Stats").add<SendStats>();
  h.step(3);
  // With no address, the routines have to end before they hand anything to the web layer, so
  // nothing may be waiting here.
  EXPECT_EQ(eng::WebRequests::of(h.world()).pendingCount(), 0u);
  EXPECT_EQ(
      linesWith(log, "Internet#no server address in the setting server.game: nothing is sent"), 1);
  EXPECT_EQ(
      linesWith(log, "SendStats#no server address in the setting server.stats: nothing is sent"),
      1);
  // The routines still begin as always.
  EXPECT_EQ(linesWith(log, "RoutineGetUser"), 2);
  EXPECT_EQ(linesWith(log, "Internet#SendScore"), 1);
  EXPECT_EQ(linesWith(log, "Internet#RoutineSendScore"), 1);
}

TEST(SendStats, FormListsItsFieldsInTheServersOrder) {
  // One above the smallest 32-bit integer: the sign and all ten digits must reach the form
  // unchanged.
  StoredData::uid = -2147483647;
  StoredData::version = "1.4";
  GestionJeu::niveau = 7;
  eng::Device::setGraphicsDeviceName("Orc GL 3.3");
  // Given as a system locale, but expected in the form as the English language name "French".
  eng::Device::setLanguage("fr_FR.UTF-8");
  EXPECT_EQ(SendStats::statsForm().fields(), (Fields{{"uid", "-2147483647"},
                                                     {"platform", eng::Device::platform()},
                                                     {"gfxName", "Orc GL 3.3"},
                                                     {"niveau", "7"},
                                                     {"version", "1.4"},
                                                     {"language", "French"}}));
}

}  // namespace
