#pragma once
// Engine-private: the one thread that runs every transfer of a web service,
// side by side on one curl multi handle, so that none waits for another.
// The main thread hands it copies (jobs, cancellations) and takes copies back
// (finished results); nothing else is shared, and it never sees a Ref.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebLimits.h"
#include "engine/web/WebResult.h"

namespace eng::detail {

struct WebJob {
  uint64_t id = 0;
  std::string url;
  std::string body;  // already URL-encoded
  WebLimits limits;
  std::chrono::steady_clock::time_point posted;  // timeouts count from here
};

struct WebDone {
  uint64_t id = 0;
  WebResult result;
};

class WebWorker {
 public:
  WebWorker();
  // Ends every transfer still running and joins the thread, at once: a name
  // lookup still under way is left to finish on its own.
  ~WebWorker();
  WebWorker(const WebWorker&) = delete;
  WebWorker& operator=(const WebWorker&) = delete;

  // Queues a transfer; the thread starts with the first one.
  void submit(WebJob job);
  // Ends that transfer if it still runs; its result, if any, is never reported.
  void cancel(uint64_t id);
  // Results finished since the last call, in the order they finished.
  std::vector<WebDone> takeFinished();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng::detail
