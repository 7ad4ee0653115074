/*
 * Ties a request's life to its handle through a ticket shared with the service. The handle reads
 * the ticket to see progress, and cancel drops it, which the destructor and move assignment rely
 * on.
 */
#include "engine/web/WebRequest.h"

#include <utility>

#include "engine/web/detail/WebTicket.h"
#include "engine/web/detail/WebWorker.h"

namespace eng {

WebRequest::WebRequest(std::shared_ptr<detail::WebTicket> ticket,
                       std::weak_ptr<detail::WebWorker> worker)
    : ticket_(std::move(ticket)), worker_(std::move(worker)) {}

WebRequest::~WebRequest() {
  cancel();
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
  // Without this check, assigning a handle to itself would cancel its own request.
  if (this != &other) {
    cancel();
    ticket_ = std::move(other.ticket_);
    worker_ = std::move(other.worker_);
  }
  return *this;
}

bool WebRequest::done() const {
  return ticket_ && ticket_->done;
}

bool WebRequest::pending() const {
  return ticket_ && !ticket_->done && !worker_.expired();
}

const WebResult& WebRequest::result() const {
  static const WebResult none;
  return ticket_ ? ticket_->result : none;
}

void WebRequest::cancel() {
  if (!ticket_) return;
  if (!ticket_->done) {
    // The lock fails once the worker is gone, and then there is no transfer left to end.
    if (auto worker = worker_.lock()) worker->cancel(ticket_->id);
  }
  // The service holds the ticket weakly; once it expires the request is forgotten.
  ticket_.reset();
  worker_.reset();
}

}  // namespace eng
