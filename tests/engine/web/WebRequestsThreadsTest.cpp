// Form posts against loopback servers: what arrives, how failures come back,
// and that nothing outlives its owner. Frames are counted, never timed.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/web/WebRequests.h"
#include "tests/engine/web/LoopbackServers.h"
#include "tests/support/Harness.h"

#if defined(__SANITIZE_THREAD__)
// The loopback servers come from a library built without the thread sanitizer,
// which cannot see how it synchronises its own threads; what it reports from
// inside that library is not about our code.
extern "C" const char* __tsan_default_suppressions() {
  // Each line is a kind and a pattern; called_from_lib ignores intercepted calls made from the
  // library whose file name matches, so races in our own code are still reported.
  return "called_from_lib:libcpp-httplib.so\n";
}
#endif

namespace eng::test {
namespace {

using namespace std::chrono_literals;

// 3000 frames of at least 2 ms make 6 s or more, above the longest limit a test waits out, the 5 s
// of the certificate test.
constexpr int kFrameBudget = 3000;  // with a 2 ms pause a frame: well past every test timeout

// Limits small enough to reach in a test: 0.3 s in total is far below the 5 s a held handler may
// wait, and 1024 bytes is the edge that /exact meets and /big passes by one.
WebLimits shortLimits() {
  WebLimits limits;
  limits.connectTimeoutSeconds = 0.5;
  limits.totalTimeoutSeconds = 0.3;
  limits.maxBodyBytes = 1024;
  return limits;
}

// Steps frames until `done` holds or the budget is spent; returns the frames stepped.
int stepUntil(Harness& h, const std::function<bool()>& done, int budget = kFrameBudget) {
  int frames = 0;
  // The condition is tested before each step, so one that already holds costs no frame and returns
  // 0.
  while (!done() && frames < budget) {
    h.step();
    ++frames;
    std::this_thread::sleep_for(2ms);  // lets the worker and the server run
  }
  // A result equal to the budget means it ran out, which is why a caller can assert that the count
  // is below kFrameBudget.
  return frames;
}

// The form most tests post. Its values cover an empty string, spaces, two UTF-8 bytes and the
// reserved characters; the arrival test spells out its exact encoding, so a change here must be
// made there too.
WebForm userForm() {
  WebForm form;
  form.add("localid", "").add("action", "user").add("version", "1.0 beta");
  form.add("devicemodel", "Orc's PC/5 \xC3\xA9+&=~*-._");
  return form;
}

// Counts answers that reached a WebProbe by either route. It is shared by the whole process, so a
// test that reads it sets it to 0 first.
int gDelivered = 0;

// Owns a request in the two ways a component can: fetch waits for it in a coroutine, send hands
// over a callback with itself as owner. Both raise gDelivered, so one counter shows whether an
// answer reached a destroyed owner.
class WebProbe : public Behaviour {
 public:
  // The address is taken by value because the coroutine keeps its parameters in its own frame; a
  // reference could outlive the caller's string.
  Sequence fetch(std::string url) {
    WebRequest request = WebRequests::of(world()).post(url, userForm());
    // The lambda may refer to request because both live in the suspended coroutine's frame.
    co_await wait_until([&request] { return request.done(); });
    ++gDelivered;
  }
  void send(const std::string& url) {
    // The callback captures nothing, so one that ran too late would be counted instead of touching
    // a dead component.
    WebRequests::of(world()).post(url, userForm(), *this, [](const WebResult&) { ++gDelivered; });
  }
};
// Nothing to register: the tests call fetch and send directly.
ENG_COMPONENT(WebProbe, 100) {}

TEST(WebRequestsThreads, FormPostArrivesInOrderAndEscaped) {
  Loopback<httplib::Server> server;
  server.server().Post("/vaskor/manageGame.php",
                       [&](const httplib::Request& req, httplib::Response& res) {
                         server.seen.record(req);
                         res.set_content("welcome, orc", "text/plain");
                       });
  Harness h;
  h.step();
  WebRequests& web = WebRequests::of(h.world());
  // One instance per world: asking again gives the same object, and with it the same pending
  // requests.
  EXPECT_EQ(&web, &WebRequests::of(h.world()));
  const uint64_t postedIn = h.world().time().frameCount();
  WebRequest request = web.post(server.url("http", "/vaskor/manageGame.php?tick=4207"), userForm());
  EXPECT_TRUE(request.pending());
  EXPECT_FALSE(request.done());
  EXPECT_EQ(web.pendingCount(), 1u);

  stepUntil(h, [&] { return request.done(); });
  ASSERT_TRUE(request.done());
  EXPECT_GT(h.world().time().frameCount(), postedIn);  // a later frame, never the posting one
  EXPECT_FALSE(request.pending());
  EXPECT_EQ(web.pendingCount(), 0u);
  const WebResult& result = request.result();
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(result.body, "welcome, orc");

  // Taken because the server's threads write these fields. The lock is declared after the server
  // and so released before the server's destructor, which locks the same mutex in releaseAll;
  // count() would also deadlock while it is held.
  std::lock_guard lock(server.seen.mutex);
  EXPECT_EQ(server.seen.requests, 1);
  EXPECT_EQ(server.seen.body,
            "localid=&action=user&version=1.0+beta"
            "&devicemodel=Orc%27s+PC%2F5+%C3%A9%2B%26%3D%7E*-._");
  // The tick comes from the query of the address, which travels apart from the form body.
  EXPECT_EQ(server.seen.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(server.seen.tick, "4207");
}

TEST(WebRequestsThreads, ACallbackRunsOnceForALiveOwnerAndItsFailureIsLogged) {
  Loopback<httplib::Server> server;
  server.server().Post("/", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("ok", "text/plain");
  });
  std::vector<std::string> bodies;  // outlives the world that fills it
  Harness h;
  WebProbe& owner = h.world().create("owner").add<WebProbe>();
  WebRequests& web = WebRequests::of(h.world());
  web.post(server.url("http", "/"), userForm(), owner,
           [&](const WebResult& r) { bodies.push_back(r.body); });
  // What this callback throws must stop at the dispatcher: the frames go on and the log names the
  // owner's type.
  web.post(server.url("http", "/"), userForm(), owner,
           [](const WebResult&) { throw std::runtime_error("no gold"); });
  LogCapture log;
  stepUntil(h, [&] { return web.pendingCount() == 0; });
  // Extra frames give a callback that wrongly runs twice the time to do so; bodies would then hold
  // two entries.
  h.step(5);
  EXPECT_EQ(bodies, std::vector<std::string>{"ok"});
  EXPECT_TRUE(log.contains("WebProbe#web request failed: no gold"));
}

// One way to fail and how the result must report it. The loop also demands, for every row, that ok
// is false and the body empty.
struct Failure {
  const char* what;
  std::string url;
  // 0 when no HTTP answer came; otherwise the status received, so an answer that is too large
  // still reports 200.
  long status;
  const char* error;  // a fragment of the error text
  bool framesRunOn;   // the failure takes many frames to show, which keep running
};

TEST(WebRequestsThreads, FailuresAreErrorsWithoutABodyAndFramesKeepRunning) {
  Loopback<httplib::Server> server;
  httplib::Server& s = server.server();
  s.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("stack trace of the server", "text/plain");
  });
  s.Post("/slow", [&](const httplib::Request&, httplib::Response& res) {
    // Waits until the server is torn down or 5 s pass, so the client's 0.3 s limit always runs out
    // first.
    server.seen.hold();
    res.set_content("too late", "text/plain");
  });
  s.Post("/exact", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(1024, 'x'), "text/plain");
  });
  s.Post("/big", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(1025, 'x'), "text/plain");
  });
  s.Post("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
    // A chunked answer declares no length, so the cap can only be noticed while data arrives.
    // Chunks of 512 bytes pass 1024 with the third, well before the end at 4096.
    res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
      if (offset >= 4096) {
        sink.done();
      } else {
        const std::string chunk(512, 'x');
        sink.write(chunk.data(), chunk.size());
      }
      return true;
    });
  });
  s.Post("/to-file", [](const httplib::Request&, httplib::Response& res) {
    // The address tried must be refused after the redirect as well as when posted directly; the
    // 302 in the table is the status of this answer.
    res.set_redirect("file:///etc/passwd");
  });
  // Connecting works, since the kernel accepts from the backlog, but no byte ever comes back, so
  // only a timeout ends the request.
  RawPort silent(true);
  RawPort closed(false);

  // The fragment "onnect" matches the word with either a capital or a small c.
  const Failure cases[] = {
      {"refused", closed.url(), 0, "onnect", false},
      {"silent", silent.url(), 0, "timed out", true},
      {"slow", server.url("http", "/slow"), 0, "timed out", true},
      {"HTTP 500", server.url("http", "/fail"), 500, "HTTP 500 Internal Server Error", false},
      {"HTTP 404", server.url("http", "/nowhere"), 404, "HTTP 404", false},
      {"declared too big", server.url("http", "/big"), 200, "answer larger than 1024 bytes", false},
      {"streamed too big", server.url("http", "/big-chunked"), 200, "answer larger than 1024 bytes",
       false},
      {"redirect to a file", server.url("http", "/to-file"), 302, "file", false},
      {"a file address", "file:///etc/passwd", 0, "file", false},
  };
  Harness h;
  WebRequests& web = WebRequests::of(h.world());
  web.setLimits(shortLimits());
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.what);
    WebRequest request = web.post(c.url, userForm());
    const int frames = stepUntil(h, [&] { return request.done(); });
    ASSERT_TRUE(request.done());
    const WebResult& r = request.result();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    EXPECT_EQ(r.body, "");
    if (c.framesRunOn) {
      // Waiting 0.3 s with pauses of 2 ms leaves room for many frames; a post that blocked the
      // loop would finish within a few.
      EXPECT_GT(frames, 10);
    }
  }
  // A body of exactly the cap is whole.
  WebRequest exact = web.post(server.url("http", "/exact"), WebForm());
  stepUntil(h, [&] { return exact.done(); });
  EXPECT_TRUE(exact.result().ok) << exact.result().error;
  EXPECT_EQ(exact.result().body.size(), 1024u);
}

// A certificate nobody vouches for, made for this test.
void writeSelfSignedCertificate(const std::string& certFile, const std::string& keyFile) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  // A fatal assertion only returns from this function, which must therefore return void; the
  // caller carries on.
  ASSERT_NE(key, nullptr);
  X509* cert = X509_new();
  // The field counts from zero, so 2 means X.509 version 3.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from a minute ago for an hour, so its dates give no reason to refuse it.
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  // This name belongs to the certificate: the entry is added in place, and it must not be freed
  // here.
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer equal to subject, signed with its own key, makes it self-signed.
  X509_set_issuer_name(cert, name);
  // Signing comes last because the signature covers the fields set above; a later change would
  // break it.
  X509_sign(cert, key, EVP_sha256());
  FILE* out = std::fopen(certFile.c_str(), "w");
  PEM_write_X509(out, cert);
  std::fclose(out);
  out = std::fopen(keyFile.c_str(), "w");
  // No cipher and no passphrase: the key is written in plain PEM, which the server can load
  // unattended.
  PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(out);
  X509_free(cert);
  EVP_PKEY_free(key);
}

TEST(WebRequestsThreads, AnUntrustedCertificateIsRefused) {
  Harness h;
  const std::string cert = (h.dataDir() / "cert.pem").string();
  const std::string key = (h.dataDir() / "key.pem").string();
  writeSelfSignedCertificate(cert, key);
  Loopback<httplib::SSLServer> server(cert.c_str(), key.c_str());
  // Without this check, a server that failed to load its files could pass for a refused
  // certificate.
  ASSERT_TRUE(server.server().is_valid());
  server.server().Post("/", [&](const httplib::Request& req, httplib::Response& res) {
    server.seen.record(req);
    res.set_content("secret", "text/plain");
  });
  WebRequests& web = WebRequests::of(h.world());
  WebLimits limits;  // the handshake may be slow under a sanitizer; refusal is quick
  limits.connectTimeoutSeconds = limits.totalTimeoutSeconds = 5.0;
  web.setLimits(limits);
  WebRequest request = web.post(server.url("https", "/"), userForm());
  stepUntil(h, [&] { return request.done(); });
  ASSERT_TRUE(request.done());
  EXPECT_FALSE(request.result().ok);
  EXPECT_NE(request.result().error.find("certificate"), std::string::npos)
      << request.result().error;
  EXPECT_EQ(request.result().body, "");
  EXPECT_EQ(server.seen.count(), 0);  // the form never left the client
}

TEST(WebRequestsThreads, ARequestWhoseOwnerGoesFirstDeliversNothing) {
  Loopback<httplib::Server> server;
  server.server().Post("/slow", [&](const httplib::Request& req, httplib::Response& res) {
    server.seen.record(req);
    server.seen.hold();
    res.set_content("too late", "text/plain");
  });
  const std::string url = server.url("http", "/slow");
  Harness h;
  WebRequests& web = WebRequests::of(h.world());
  gDelivered = 0;
  Object& bySequence = h.world().create("bySequence");
  bySequence.add<WebProbe>().fetch(url);
  Object& byCallback = h.world().create("byCallback");
  byCallback.add<WebProbe>().send(url);
  WebRequest dropped = web.post(url, userForm());
  WebRequest cancelled = web.post(url, userForm());
  // All four count at once, so fetch has already posted by the time it returns its Sequence, which
  // nobody keeps.
  EXPECT_EQ(web.pendingCount(), 4u);

  // Each request must be inside its handler before its owner goes. The handlers record before they
  // hold, so the count can reach 4 while none has answered.
  ASSERT_LT(stepUntil(h, [&] { return server.seen.count() == 4; }), kFrameBudget);
  h.world().destroy(bySequence);
  h.world().destroy(byCallback);
  // Replaces the only handle to this request, which abandons it without a call to cancel.
  dropped = WebRequest();
  cancelled.cancel();
  h.step();  // the owners go at the end of this frame
  server.seen.releaseAll();
  // The condition never holds, so this always steps 100 frames.
  stepUntil(
      h, [] { return false; }, 100);  // answers arrive now, for nobody
  EXPECT_EQ(gDelivered, 0);
  EXPECT_EQ(web.pendingCount(), 0u);
  // A cancelled request is neither done nor pending, so code waiting for done() alone would wait
  // forever.
  EXPECT_FALSE(cancelled.done());
  EXPECT_FALSE(cancelled.pending());
}

TEST(WebRequestsThreads, DestroyingTheWorldEndsEveryRequest) {
  RawPort silent(true);
  // Declared outside the block so that the handle survives the world it was posted in.
  WebRequest outlives;
  gDelivered = 0;
  {
    Harness h;
    WebRequests& web = WebRequests::of(h.world());  // default limits: 10 s and 30 s
    outlives = web.post(silent.url(), userForm());
    h.world().create("owner").add<WebProbe>().send(silent.url());
    h.step(3);
    EXPECT_TRUE(outlives.pending());
  }  // joins the worker at once, without waiting for the timeouts
  // The world's end leaves the handle in the same state as a cancel.
  EXPECT_FALSE(outlives.pending());
  EXPECT_FALSE(outlives.done());
  outlives.cancel();  // harmless without its world
  EXPECT_EQ(gDelivered, 0);
}

}  // namespace
}  // namespace eng::test
