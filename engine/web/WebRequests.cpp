/*
 * Keeps a table of posted requests and matches them with the worker's finished transfers. Both
 * post overloads go through submit, which files the entry and queues the job. In the input phase
 * onPhase stores new results, drops entries whose owner or handle is gone, and delivers the rest
 * either into the ticket or through the callback.
 */
#include "engine/web/WebRequests.h"

#include <chrono>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/web/detail/WebTicket.h"
#include "engine/web/detail/WebWorker.h"

namespace eng {

WebRequests& WebRequests::of(World& world) {
  if (auto* service = world.service<WebRequests>()) return *service;
  return world.addService(std::make_unique<WebRequests>(world));
}

std::optional<std::string> WebRequests::endpoint(std::string_view base,
                                                 std::string_view pathAndQuery) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!base.empty() && blank(base.front())) base.remove_prefix(1);
  while (!base.empty() && blank(base.back())) base.remove_suffix(1);
  // One slash is dropped, and only when the path brings its own, so a base ending in "/" joined
  // with "/a" keeps a single slash. A base of just "/" becomes empty here and yields nothing.
  if (!base.empty() && base.back() == '/' && pathAndQuery.starts_with('/')) base.remove_suffix(1);
  if (base.empty()) return std::nullopt;
  return std::string(base) + std::string(pathAndQuery);
}

WebRequests::WebRequests(World& world)
    : world_(world), worker_(std::make_shared<detail::WebWorker>()) {}

WebRequests::~WebRequests() = default;

WebRequest WebRequests::post(std::string url, const WebForm& form) {
  auto ticket = std::make_shared<detail::WebTicket>();
  Pending p;
  // The entry's reference is weak, so the local ticket must live until the handle takes it over.
  p.ticket = ticket;
  ticket->id = submit(std::move(url), form, std::move(p));
  return WebRequest(std::move(ticket), worker_);
}

void WebRequests::post(std::string url, const WebForm& form, Behaviour& owner, Callback done) {
  Pending p;
  p.owned = true;
  p.owner = Ref<Behaviour>(owner);
  p.done = std::move(done);
  submit(std::move(url), form, std::move(p));
}

uint64_t WebRequests::submit(std::string url, const WebForm& form, Pending pending) {
  const uint64_t id = nextId_++;
  pending.postedFrame = world_.time().frameCount();
  pending_.emplace(id, std::move(pending));
  // The job carries its own copy of the limits, so a later setLimits leaves it alone, and the post
  // time, from which the worker deducts the wait in its queue.
  worker_->submit({id, std::move(url), form.encoded(), limits_, std::chrono::steady_clock::now()});
  return id;
}

size_t WebRequests::pendingCount() const {
  size_t count = 0;
  for (const auto& [id, p] : pending_) count += abandoned(p) ? 0 : 1;
  return count;
}

bool WebRequests::abandoned(const Pending& p) const {
  return p.owned ? p.owner.empty() : p.ticket.expired();
}

void WebRequests::onPhase(Phase phase, World& world) {
  if (phase != Phase::Input) return;
  for (detail::WebDone& d : worker_->takeFinished()) {
    // A missing id was dropped after its transfer had already finished.
    if (auto it = pending_.find(d.id); it != pending_.end())
      it->second.result = std::move(d.result);
  }
  const uint64_t frame = world.time().frameCount();
  std::vector<uint64_t> ready;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (abandoned(it->second)) {
      // With a result stored the transfer is already over, so there is nothing to cancel.
      if (!it->second.result) worker_->cancel(it->first);
      it = pending_.erase(it);
      continue;
    }
    // A request posted in frame 7 is ready from frame 8 on, even if its answer came sooner. Ids
    // are gathered in map order, so those ready together are delivered in posting order.
    if (it->second.result && it->second.postedFrame < frame) ready.push_back(it->first);
    ++it;
  }
  // A completion may post, cancel or destroy; take each entry out before it runs.
  for (const uint64_t id : ready) {
    auto it = pending_.find(id);
    if (it == pending_.end()) continue;
    Pending p = std::move(it->second);
    pending_.erase(it);
    // Checked again because a callback run earlier in this loop may have destroyed this owner or
    // dropped this handle.
    if (!abandoned(p)) deliver(p);
  }
}

void WebRequests::deliver(Pending& p) {
  if (!p.owned) {
    if (auto ticket = p.ticket.lock()) {
      ticket->result = std::move(*p.result);
      ticket->done = true;
    }
    return;
  }
  Behaviour* owner = p.owner.get();
  if (!owner || !p.done) return;
  // An exception stops here, so the other ready requests still get their results.
  try {
    p.done(*p.result);
  } catch (const std::exception& e) {
    log(owner->type().name + "#web request failed: " + e.what());
  } catch (...) {
    log(owner->type().name + "#web request failed: unknown exception");
  }
}

}  // namespace eng
