// Usage reports against a loopback server: one per scene start, through the
// game's own loader, each with the level of that moment.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "game/frontend/Loading.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "tests/game/online/OnlineLoopback.h"

namespace {

using online_test::Fields;
using online_test::Server;
using online_test::stepUntil;

TEST(SendStatsThreads, EachSceneStartSendsOneReportWithTheLevelOfThatMoment) {
  Server server([](const httplib::Request&, httplib::Response& res) {
    res.set_content("\x01garbage", "text/plain");  // dropped, like any answer
  });
  eng::Settings::setText("server.stats", server.base());
  eng::Device::setGraphicsDeviceName("Orc GL 3.3");
  eng::Device::setLanguage("es_ES.UTF-8");
  eng::test::Harness h;
  eng::LogCapture log;

  // Fields as the server must see them, the level aside.
  auto expect = [&](const online_test::Post& post, const std::string& niveau) {
    static const std::regex target(R"(/Vaskor/playVaskor\.php\?&tick=(\d{1,5}))");
    EXPECT_TRUE(std::regex_match(post.target, target)) << post.target;
    EXPECT_EQ(post.fields, (Fields{{"uid", std::to_string(StoredData::uid)},
                                   {"platform", eng::Device::platform()},
                                   {"gfxName", "Orc GL 3.3"},
                                   {"niveau", niveau},
                                   {"version", StoredData::version},
                                   {"language", "Spanish"}}));
  };
  auto settle = [&](const std::string& scene, size_t reports) {
    stepUntil(h, [&] { return h.world().sceneName() == scene && server.count() >= reports; });
    h.runSeconds(1.0);  // time for a second report, which must not come
    EXPECT_EQ(h.world().sceneName(), scene);
    ASSERT_EQ(server.count(), reports);
  };

  h.load("Menu");
  settle("Menu", 1);
  EXPECT_NE(StoredData::uid, 0);
  expect(server.posts()[0], "99");  // no match started yet: the match state's default

  // A level button of the menu, as the player clicks it.
  h.world().findComponent<Loading>()->loadLevel1();
  settle("Niveau1", 2);
  expect(server.posts()[1], "1");

  // Back to the menu: it reports the last match started.
  h.world().findComponent<GestionJeu>()->ReturnToMenu();
  settle("Menu", 3);
  expect(server.posts()[2], "1");

  EXPECT_FALSE(log.contains("garbage"));
}

// Started without the loader (`--scene Niveau3`), the level's own start sets
// its number, and the report comes after it.
TEST(SendStatsThreads, ALevelStartedWithoutTheLoaderReportsItsNumber) {
  Server server([](const httplib::Request&, httplib::Response& res) { res.status = 503; });
  eng::Settings::setText("server.stats", server.base());
  eng::test::Harness h;
  h.load("Niveau3");
  stepUntil(h, [&] { return server.count() >= 1; });
  h.step(10);
  ASSERT_EQ(server.count(), 1u);
  const Fields fields = server.posts()[0].fields;
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[3], (std::pair<std::string, std::string>{"niveau", "3"}));
}

}  // namespace
