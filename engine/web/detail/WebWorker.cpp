#include "engine/web/detail/WebWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

namespace eng::detail {
namespace {

// Answers and redirects may only use these: an address from a setting or a
// server can never make curl read a file or speak another protocol.
constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kIdlePollMs = 1000;  // curl wakes earlier for its own timeouts

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long milliseconds(double seconds) {
  return std::lround(std::clamp(seconds, 0.001, 86400.0) * 1000.0);
}

// One transfer, owned by the worker thread from start to release.
struct Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  std::string url;
  std::string body;  // curl reads it in place, so it lives as long as the transfer
  size_t maxBody = 0;
  std::string received;
  std::string statusLine;  // the last "HTTP/..." line, for the error text
  bool oversize = false;
  char error[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (n > t->maxBody - t->received.size()) {
    t->oversize = true;
    return 0;  // anything but n aborts the transfer
  }
  t->received.append(data, n);
  return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    t->statusLine = line;
  }
  return n;
}

// "HTTP 404 Not Found", with the reason phrase when the server gave one.
std::string httpError(long status, std::string_view statusLine) {
  std::string text = "HTTP " + std::to_string(status);
  const size_t code = statusLine.find(' ');
  const size_t reason = code == std::string_view::npos ? code : statusLine.find(' ', code + 1);
  if (reason != std::string_view::npos && reason + 1 < statusLine.size()) {
    text += ' ';
    text += statusLine.substr(reason + 1);
  }
  return text;
}

bool configure(Transfer& t, const WebLimits& limits) {
  CURL* e = t.easy;
  bool ok = true;
  auto set = [&](CURLoption option, auto value) {
    ok = ok && curl_easy_setopt(e, option, value) == CURLE_OK;
  };
  set(CURLOPT_ERRORBUFFER, t.error);
  set(CURLOPT_URL, t.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_POST, 1L);
  set(CURLOPT_POSTFIELDS, t.body.c_str());
  set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
  // Certificates and host names are always checked; there is no switch for it.
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(limits.connectTimeoutSeconds));
  set(CURLOPT_TIMEOUT_MS, milliseconds(limits.totalTimeoutSeconds));
  // Refuses a declared length over the cap before reading it; onBody catches the rest.
  set(CURLOPT_MAXFILESIZE_LARGE,
      static_cast<curl_off_t>(std::min<size_t>(limits.maxBodyBytes, INT64_MAX)));
  set(CURLOPT_NOSIGNAL, 1L);  // timeouts must not use signals in a threaded program
  // A name lookup runs on a resolver thread of curl's, in a system call that
  // cannot be interrupted. Ending the transfer (a timeout, a cancel, the end
  // of the world) would join that thread and hold this worker, and every
  // other transfer, until the system's resolver gives up; this lets the
  // thread go instead, to finish and free itself alone.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_USERAGENT, "Vaskor");
  set(CURLOPT_WRITEFUNCTION, &onBody);
  set(CURLOPT_WRITEDATA, &t);
  set(CURLOPT_HEADERFUNCTION, &onHeader);
  set(CURLOPT_HEADERDATA, &t);
  set(CURLOPT_PRIVATE, &t);
  return ok;
}

WebResult finish(Transfer& t, CURLcode code) {
  WebResult r;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
  if (r.status >= 400) {
    r.error = httpError(r.status, t.statusLine);
  } else if (t.oversize || code == CURLE_FILESIZE_EXCEEDED) {
    r.error = "answer larger than " + std::to_string(t.maxBody) + " bytes";
  } else if (code != CURLE_OK) {
    r.error = t.error[0] ? t.error : curl_easy_strerror(code);
  } else {
    r.ok = true;
    r.body = std::move(t.received);
  }
  return r;
}

}  // namespace

struct WebWorker::Impl {
  std::mutex mutex;
  // Guarded by mutex:
  std::deque<WebJob> incoming;
  std::vector<uint64_t> cancelled;
  std::vector<WebDone> finished;
  bool stop = false;

  // Made on the main thread before the thread starts; after that only the
  // thread uses it, except for curl_multi_wakeup, which any thread may call.
  CURLM* multi = nullptr;
  std::thread thread;

  void run();
  void start(WebJob& job, std::unordered_map<uint64_t, std::unique_ptr<Transfer>>& live,
             std::vector<WebDone>& done);
  void release(Transfer& t) const { curl_multi_remove_handle(multi, t.easy); }
};

void WebWorker::Impl::start(WebJob& job,
                            std::unordered_map<uint64_t, std::unique_ptr<Transfer>>& live,
                            std::vector<WebDone>& done) {
  // Timeouts count from the post, not from when this thread got to it.
  const double queued =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - job.posted).count();
  WebLimits left = job.limits;
  left.connectTimeoutSeconds -= queued;
  left.totalTimeoutSeconds -= queued;
  auto t = std::make_unique<Transfer>();
  t->id = job.id;
  t->url = std::move(job.url);
  t->body = std::move(job.body);
  t->maxBody = job.limits.maxBodyBytes;
  t->easy = curl_easy_init();
  if (!t->easy || !configure(*t, left) || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
    WebResult failed;
    failed.error = "the request could not be set up";
    done.push_back({job.id, std::move(failed)});
    return;
  }
  live.emplace(job.id, std::move(t));
}

void WebWorker::Impl::run() {
  std::unordered_map<uint64_t, std::unique_ptr<Transfer>> live;
  for (;;) {
    std::deque<WebJob> jobs;
    std::vector<uint64_t> cancels;
    {
      std::lock_guard lock(mutex);
      if (stop) break;
      jobs.swap(incoming);
      cancels.swap(cancelled);
    }
    for (const uint64_t id : cancels) {
      if (auto it = live.find(id); it != live.end()) {
        release(*it->second);
        live.erase(it);
      }
    }
    std::vector<WebDone> done;
    for (WebJob& job : jobs) start(job, live, done);

    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      const CURLcode code = msg->data.result;  // msg dies with the handle's removal
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      if (!t) continue;
      done.push_back({t->id, finish(*t, code)});
      release(*t);
      live.erase(t->id);
    }
    if (!done.empty()) {
      std::lock_guard lock(mutex);
      for (WebDone& d : done) finished.push_back(std::move(d));
    }
    curl_multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr);
  }
  for (auto& [id, t] : live) release(*t);
}

WebWorker::WebWorker() : impl_(std::make_unique<Impl>()) {}

WebWorker::~WebWorker() {
  if (!impl_->thread.joinable()) return;
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stop = true;
  }
  curl_multi_wakeup(impl_->multi);
  impl_->thread.join();
  curl_multi_cleanup(impl_->multi);
}

void WebWorker::submit(WebJob job) {
  if (!impl_->thread.joinable()) {
    initCurlOnce();
    impl_->multi = curl_multi_init();
    if (!impl_->multi) {
      WebResult failed;
      failed.error = "the web layer could not start";
      std::lock_guard lock(impl_->mutex);
      impl_->finished.push_back({job.id, std::move(failed)});
      return;
    }
    impl_->thread = std::thread([impl = impl_.get()] { impl->run(); });
  }
  {
    std::lock_guard lock(impl_->mutex);
    impl_->incoming.push_back(std::move(job));
  }
  curl_multi_wakeup(impl_->multi);
}

void WebWorker::cancel(uint64_t id) {
  if (!impl_->thread.joinable()) return;
  {
    std::lock_guard lock(impl_->mutex);
    const auto queued = std::find_if(impl_->incoming.begin(), impl_->incoming.end(),
                                     [id](const WebJob& j) { return j.id == id; });
    if (queued != impl_->incoming.end()) {
      impl_->incoming.erase(queued);
      return;
    }
    impl_->cancelled.push_back(id);
  }
  curl_multi_wakeup(impl_->multi);
}

std::vector<WebDone> WebWorker::takeFinished() {
  std::lock_guard lock(impl_->mutex);
  return std::exchange(impl_->finished, {});
}

}  // namespace eng::detail
