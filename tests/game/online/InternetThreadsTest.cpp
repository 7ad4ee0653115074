// The game server's client against a loopback server: its two requests, how
// answers and failures reach the log, a server that never answers, and the
// one client that serves across scene loads. Frames are counted, never timed.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/web/WebRequests.h"
#include "game/online/Internet.h"
#include "game/online/SendStats.h"
#include "game/persistence/StoredData.h"
#include "tests/game/online/OnlineLoopback.h"

// The client and the settings are process-wide: every test runs in its own process.
namespace {

using online_test::Fields;
using online_test::Server;
using online_test::stepUntil;

int tickOf(const online_test::Post& post) {
  static const std::regex target(R"(/vaskor/manageGame\.php\?tick=(\d{1,4}))");
  std::smatch m;
  if (!std::regex_match(post.target, m, target)) {
    ADD_FAILURE() << "target " << post.target;
    return -1;
  }
  return std::stoi(m[1]);
}

bool anyLineHas(const eng::LogCapture& log, const std::string& fragment) {
  return log.contains(fragment);
}

TEST(InternetThreads, TwoRequestsPostTheirFormsWithIndependentTicks) {
  eng::Random::setRunSeed(20261231);  // the same draws on every run
  Server server([](const httplib::Request& req, httplib::Response& res) {
    const bool user = req.body.find("action=user") != std::string::npos;
    res.set_content(user ? "hello orc" : "score kept", "text/plain");
  });
  eng::Settings::setText("server.game", server.base());
  StoredData::localid = "orc-local-7";
  eng::test::Harness h;
  Internet& client = h.world().create("Internet").add<Internet>();
  h.step();
  eng::LogCapture log;  // from here: the start saved a first run's record
  client.GetUser();
  client.SendScore(1200, 35, 61);
  stepUntil(h, [&] {
    return log.contains("hello orc") && log.contains("Internet#RoutineSendScore:score kept");
  });

  std::vector<online_test::Post> posts = server.posts();
  ASSERT_EQ(posts.size(), 2u);
  // Nothing orders two requests under way: told apart by their action.
  std::sort(posts.begin(), posts.end(), [](const auto& a, const auto& b) {
    return a.fields.at(1).second > b.fields.at(1).second;
  });
  const std::string model = eng::Device::model();
  EXPECT_EQ(posts[0].fields, (Fields{{"localid", "orc-local-7"},
                                     {"action", "user"},
                                     {"version", StoredData::version},
                                     {"devicemodel", model}}));
  EXPECT_EQ(posts[1].fields, (Fields{{"localid", "orc-local-7"},
                                     {"action", "score"},
                                     {"score", "1200"},
                                     {"coin", "35"},
                                     {"timeplayed", "61"},
                                     {"version", StoredData::version},
                                     {"devicemodel", model}}));
  const int userTick = tickOf(posts[0]);
  const int scoreTick = tickOf(posts[1]);
  EXPECT_GE(userTick, 0);
  EXPECT_GE(scoreTick, 0);
  EXPECT_NE(userTick, scoreTick);  // each request draws its own

  const std::vector<std::string> lines = log.lines();
  const std::vector<std::string> first(lines.begin(), lines.begin() + 3);
  EXPECT_EQ(first, (std::vector<std::string>{"RoutineGetUser", "Internet#SendScore",
                                             "Internet#RoutineSendScore"}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "hello orc"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Internet#RoutineSendScore:score kept"),
            lines.end());
  // What the player sends is never logged.
  EXPECT_FALSE(anyLineHas(log, "orc-local-7"));
  EXPECT_FALSE(anyLineHas(log, "localid"));
}

TEST(InternetThreads, FailuresAreLoggedByTheirErrorTextAndAnswersAsOneSafeLine) {
  Server server([](const httplib::Request& req, httplib::Response& res) {
    const std::string& path = req.path;
    if (path.starts_with("/500/")) {
      res.status = 500;
      res.set_content("secret stack trace", "text/plain");
    } else if (path.starts_with("/404/")) {
      res.status = 404;
      res.set_content("secret page", "text/html");
    } else if (path.starts_with("/garbage/")) {
      res.set_content("\x01ok\r\nFAKE: line\x7f\xff", "application/octet-stream");
    } else {
      res.set_content(std::string(5000, 'x'), "text/plain");
    }
  });
  eng::test::RawPort closed(false);
  struct Case {
    const char* what;
    std::string base;
    std::string userLine;   // the line RoutineGetUser logs
    std::string scoreLine;  // the line RoutineSendScore logs
  };
  const std::string cut = std::string(512, 'x') + "... (5000 bytes)";
  const Case cases[] = {
      {"HTTP 500", server.base("/500"), "HTTP 500 Internal Server Error",
       "HTTP 500 Internal Server Error"},
      {"HTTP 404", server.base("/404"), "HTTP 404 Not Found", "HTTP 404 Not Found"},
      {"garbage", server.base("/garbage"), "?ok??FAKE: line?\xff",
       "Internet#RoutineSendScore:?ok??FAKE: line?\xff"},
      {"a long answer", server.base("/long"), cut, "Internet#RoutineSendScore:" + cut},
  };
  eng::test::Harness h;
  Internet& client = h.world().create("Internet").add<Internet>();
  h.step();
  eng::WebRequests& web = eng::WebRequests::of(h.world());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Settings::setText("server.game", c.base);
    eng::LogCapture log;
    client.GetUser();
    client.SendScore(1, 2, 3);
    stepUntil(h, [&] { return web.pendingCount() == 0; });
    h.step(2);
    const std::vector<std::string> lines = log.lines();
    auto has = [&](const std::string& line) {
      return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(c.userLine));
    EXPECT_TRUE(has(c.scoreLine));
    EXPECT_FALSE(anyLineHas(log, "secret"));  // an error's body is never logged
    EXPECT_FALSE(anyLineHas(log, "\n"));
  }
  // A refused connection: the network's error text, and no answer line.
  eng::Settings::setText("server.game", closed.url());
  eng::LogCapture log;
  client.SendScore(1, 2, 3);
  stepUntil(h, [&] { return web.pendingCount() == 0; });
  h.step(2);
  const std::vector<std::string> lines = log.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[2].find("onnect"), std::string::npos) << lines[2];
  EXPECT_FALSE(anyLineHas(log, "Internet#RoutineSendScore:"));
}

TEST(InternetThreads, ASilentServerHoldsNoFrameAndNoExit) {
  eng::test::RawPort silent(true);  // takes connections, never answers
  eng::Settings::setText("server.game", silent.url());
  eng::Settings::setText("server.stats", silent.url());
  {
    eng::test::Harness h;
    eng::Ref<Internet> client = h.world().create("Internet").add<Internet>();
    h.world().create("Stats").add<SendStats>();
    h.step();
    client->GetUser();
    client->SendScore(1, 2, 3);
    eng::WebRequests& web = eng::WebRequests::of(h.world());
    EXPECT_EQ(web.pendingCount(), 3u);
    const uint64_t before = h.world().time().frameCount();
    for (int i = 0; i < 120; ++i) h.step();
    EXPECT_EQ(h.world().time().frameCount() - before, 120u);
    // Still waiting: no frame sat out a request's 30 s timeout.
    EXPECT_EQ(web.pendingCount(), 3u);
    // The client going mid-wait releases its two requests.
    h.world().destroy(client->object());
    h.step();
    EXPECT_TRUE(client.empty());
    EXPECT_EQ(web.pendingCount(), 1u);
  }  // the world ends with the report still waiting, at once: the test would time out otherwise
}

TEST(InternetThreads, TheFirstScenesClientServesOnWhenTheMenusCopyRemovesItself) {
  Server server([](const httplib::Request&, httplib::Response& res) {
    res.set_content("hello orc", "text/plain");
  });
  eng::Settings::setText("server.game", server.base());
  eng::test::Harness h;
  eng::LogCapture log;
  h.load("Boot");
  h.step();
  const eng::Ref<Internet> first = Internet::instance;
  ASSERT_FALSE(first.empty());
  stepUntil(h, [&] { return h.world().sceneName() == "Menu"; });
  ASSERT_EQ(h.world().sceneName(), "Menu");
  h.step();
  EXPECT_EQ(Internet::instance, first);
  EXPECT_EQ(h.world().componentsOfType(eng::TypeRegistry::instance().of<Internet>()).size(), 1u);
  Internet::instance->GetUser();
  stepUntil(h, [&] { return log.contains("hello orc"); });
  EXPECT_EQ(server.count(), 1u);
  EXPECT_TRUE(log.contains("hello orc"));
}

}  // namespace
