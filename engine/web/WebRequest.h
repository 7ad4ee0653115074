#pragma once
// The handle of one posted web request. The request lives while its handle
// does: dropping, reassigning or cancelling the handle ends the transfer, and
// nothing is delivered. Kept in a sequence's frame, it ends with the sequence:
//
//   eng::WebRequest request = eng::WebRequests::of(world()).post(url, form);
//   co_await eng::wait_until([&] { return request.done(); });
//   if (!request.result().ok) eng::log(request.result().error);
//
// Main thread only.
#include <memory>

#include "engine/web/WebResult.h"

namespace eng {

namespace detail {
struct WebTicket;
class WebWorker;
}  // namespace detail

class WebRequest {
 public:
  WebRequest() = default;  // no request: never done, never pending
  ~WebRequest();
  WebRequest(WebRequest&& other) noexcept = default;
  // Cancels the request this handle held before.
  WebRequest& operator=(WebRequest&& other) noexcept;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // The result has arrived (in the input phase of a frame after the post).
  bool done() const;
  // Posted and neither delivered nor cancelled, and its world still exists.
  bool pending() const;
  // The result once done; before that a failed result with no error text.
  const WebResult& result() const;
  // Drops the request: ends the transfer if it still runs and forgets any
  // result (done() reads false from then on).
  void cancel();

 private:
  friend class WebRequests;
  WebRequest(std::shared_ptr<detail::WebTicket> ticket, std::weak_ptr<detail::WebWorker> worker);

  std::shared_ptr<detail::WebTicket> ticket_;  // shared with the service until delivery
  std::weak_ptr<detail::WebWorker> worker_;    // expires with the service's world
};

}  // namespace eng
