// Requests that never end by themselves (a name lookup that never answers, a
// server that never answers) against requests that should: the stuck ones
// hold up neither the others, nor their own timeouts, nor the world's end.
//
// A lookup that never answers is made in this process: the definition of
// getaddrinfo below stands in for the C library's, for every library of the
// program, so curl's resolver thread blocks in it without any packet leaving
// the machine. Every other name is passed on to the system.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/World.h"
#include "engine/web/WebRequests.h"
#include "tests/engine/web/LoopbackServers.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A name under a top-level domain kept for tests: it can never be a real host.
constexpr const char* kStuckHost = "never-answers.vaskor.test";
// As long as a stuck lookup lasts when nobody lets it go: far past every wait
// below, so a request that waits for it shows as a failure, yet bounded.
constexpr auto kLookupHold = 10s;

// The lookups of kStuckHost under way, and the switch that ends them.
class StuckLookups {
 public:
  // Never destroyed: a resolver thread curl has let go of may still be in
  // hold() while the process exits.
  static StuckLookups& get() {
    static StuckLookups* lookups = new StuckLookups;
    return *lookups;
  }

  // Blocks until released or kLookupHold has passed; then fails as a
  // resolver that gave up.
  int hold() {
    std::unique_lock lock(mutex_);
    const int round = round_;
    ++started_;
    ++waiting_;
    released_.wait_for(lock, kLookupHold, [&] { return round_ != round; });
    --waiting_;
    return EAI_AGAIN;
  }
  int started() {
    std::lock_guard lock(mutex_);
    return started_;
  }
  int waiting() {
    std::lock_guard lock(mutex_);
    return waiting_;
  }
  // Ends the lookups under way; later ones are held again.
  void releaseAll() {
    {
      std::lock_guard lock(mutex_);
      ++round_;
    }
    released_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  int started_ = 0;
  int waiting_ = 0;
  int round_ = 0;  // counts releases
};

// The stuck lookups of one test: counted from its start, and let go when it
// ends, however it ends (tests may share a process).
class TestLookups {
 public:
  TestLookups() : startedBefore_(StuckLookups::get().started()) {}
  ~TestLookups() {
    StuckLookups::get().releaseAll();
    for (int i = 0; i < 500 && waiting() > 0; ++i) std::this_thread::sleep_for(2ms);
  }
  int started() const { return StuckLookups::get().started() - startedBefore_; }
  int waiting() const { return StuckLookups::get().waiting(); }
  void releaseAll() const { StuckLookups::get().releaseAll(); }

 private:
  int startedBefore_;
};

}  // namespace
}  // namespace eng::test

extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                           addrinfo** res) noexcept {
  if (node && std::strcmp(node, eng::test::kStuckHost) == 0)
    return eng::test::StuckLookups::get().hold();
  using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  static const auto next = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
  return next ? next(node, service, hints, res) : EAI_FAIL;
}

namespace eng::test {
namespace {

// True when the program's lookups (curl's among them) come to the stand-in
// above; otherwise a stuck address would reach the system's name server.
bool lookupsComeHere() {
  return dlsym(RTLD_DEFAULT, "getaddrinfo") == reinterpret_cast<void*>(&getaddrinfo);
}

std::string stuckUrl() {
  // Appended rather than added up: GCC 12 warns about the sum at -O1.
  return std::string("http://").append(kStuckHost).append("/vaskor/manageGame.php");
}

WebForm someForm() {
  WebForm form;
  form.add("action", "user");
  return form;
}

WebLimits timeouts(double connectSeconds, double totalSeconds) {
  WebLimits limits;
  limits.connectTimeoutSeconds = connectSeconds;
  limits.totalTimeoutSeconds = totalSeconds;
  return limits;
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Steps frames until `done` holds or `limit` of real time has passed; true
// when `done` held.
bool stepUntil(Harness& h, const std::function<bool()>& done, Clock::duration limit) {
  const auto end = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > end) return false;
    h.step();
    std::this_thread::sleep_for(2ms);  // lets the worker and the server run
  }
  return true;
}

TEST(WebStuckRequestsThreads, AStuckRequestHoldsUpNoOtherRequest) {
  ASSERT_TRUE(lookupsComeHere());
  TestLookups lookups;
  Loopback<httplib::Server> good;
  good.server().Post("/", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("ok", "text/plain");
  });
  RawPort silent(true);
  Harness h;
  WebRequests& web = WebRequests::of(h.world());
  // One lookup gives up early, one stays under way, and a server never answers.
  web.setLimits(timeouts(0.2, 0.2));
  WebRequest gaveUp = web.post(stuckUrl(), someForm());
  web.setLimits(WebLimits());
  WebRequest looking = web.post(stuckUrl(), someForm());
  WebRequest waiting = web.post(silent.url(), someForm());
  ASSERT_TRUE(stepUntil(
      h, [&] { return lookups.started() == 2; }, 5s));
  // Well past the early timeout, so that its ending is behind the worker.
  stepUntil(
      h, [] { return false; }, 1s);

  const auto posted = Clock::now();
  WebRequest answered = web.post(good.url("http", "/"), someForm());
  const bool arrived = stepUntil(
      h, [&] { return answered.done(); }, 5s);
  ASSERT_TRUE(arrived) << "no answer " << secondsSince(posted) << " s after the post";
  EXPECT_TRUE(answered.result().ok) << answered.result().error;
  EXPECT_EQ(answered.result().body, "ok");
  // It came while both lookups were still unanswered, not after them.
  EXPECT_EQ(lookups.waiting(), 2);
  EXPECT_TRUE(gaveUp.done());
  EXPECT_NE(gaveUp.result().error.find("timed out"), std::string::npos) << gaveUp.result().error;
  EXPECT_TRUE(looking.pending());
  EXPECT_TRUE(waiting.pending());
}

TEST(WebStuckRequestsThreads, ATimeoutIsReportedOnTimeWhateverTheOthersDo) {
  ASSERT_TRUE(lookupsComeHere());
  TestLookups lookups;
  RawPort silent(true);
  Harness h;
  WebRequests& web = WebRequests::of(h.world());
  web.setLimits(WebLimits());
  WebRequest looking = web.post(stuckUrl(), someForm());  // stays under way throughout

  // The lookup counts to its connection timeout; the silent server, posted
  // half a second later, to its whole-request timeout from its own post.
  struct Timed {
    WebRequest request;
    Clock::time_point posted;
    double reportedAfter = -1;  // seconds from the post to the frame that saw it done
  };
  Timed lookup;
  web.setLimits(timeouts(1.0, 30.0));
  lookup.posted = Clock::now();
  lookup.request = web.post(stuckUrl(), someForm());
  stepUntil(
      h, [] { return false; }, 500ms);
  Timed server;
  web.setLimits(timeouts(10.0, 1.0));
  server.posted = Clock::now();
  server.request = web.post(silent.url(), someForm());

  stepUntil(
      h,
      [&] {
        for (Timed* t : {&lookup, &server}) {
          if (t->reportedAfter < 0 && t->request.done()) t->reportedAfter = secondsSince(t->posted);
        }
        return lookup.reportedAfter >= 0 && server.reportedAfter >= 0;
      },
      5s);
  // Generous against a loaded machine; a reply held up behind a lookup comes
  // only when the lookup ends, seconds later.
  for (const Timed* t : {&lookup, &server}) {
    SCOPED_TRACE(t == &lookup ? "the lookup" : "the silent server");
    EXPECT_GE(t->reportedAfter, 0.95) << "(-1: not reported within 5 s)";
    EXPECT_LT(t->reportedAfter, 1.5);
    EXPECT_NE(t->request.result().error.find("timed out"), std::string::npos)
        << t->request.result().error;
  }
  EXPECT_EQ(lookups.waiting(), 2);
  EXPECT_TRUE(looking.pending());
}

TEST(WebStuckRequestsThreads, DestroyingTheWorldWaitsForNoStuckLookup) {
  ASSERT_TRUE(lookupsComeHere());
  TestLookups lookups;
  RawPort silent(true);
  auto h = std::make_unique<Harness>();
  WebRequests& web = WebRequests::of(h->world());  // default limits: 10 s and 30 s
  WebRequest looking = web.post(stuckUrl(), someForm());
  WebRequest waiting = web.post(silent.url(), someForm());
  ASSERT_TRUE(stepUntil(
      *h, [&] { return lookups.started() == 1; }, 5s));

  const auto start = Clock::now();
  h.reset();
  const double took = secondsSince(start);
  EXPECT_LT(took, 0.5);
  EXPECT_EQ(lookups.waiting(), 1);  // it did not wait for the lookup
  EXPECT_FALSE(looking.pending());
  EXPECT_FALSE(waiting.pending());

  // The lookup that curl let go of answers late, to nobody, and harms nothing.
  lookups.releaseAll();
  const auto end = Clock::now() + 5s;
  while (lookups.waiting() > 0 && Clock::now() < end) std::this_thread::sleep_for(2ms);
  EXPECT_EQ(lookups.waiting(), 0);
  std::this_thread::sleep_for(100ms);  // time for curl's resolver thread to tidy up after it
}

}  // namespace
}  // namespace eng::test
