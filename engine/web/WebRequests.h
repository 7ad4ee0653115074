#pragma once
// URL-encoded form posts, run by one background thread (libcurl) and handed
// back on the main thread. A result is delivered in the input phase of a
// frame after the one that posted it, never sooner; frames never wait for the
// network. Only http and https addresses are fetched (redirects included),
// and TLS certificates and host names are always verified.
//
// A request ends when its result is delivered, when its owner goes first (the
// WebRequest handle is dropped, or the owner component is destroyed: then
// nothing is delivered), or when the world is destroyed, which ends every
// transfer and joins the thread at once, waiting on no network. A stuck
// request (a name lookup or a server that never answers) holds up no other,
// and each request's timeouts count from its post. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Service.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebLimits.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebResult.h"

namespace eng {

class Behaviour;

namespace detail {
struct WebTicket;
class WebWorker;
}  // namespace detail

class WebRequests : public Service {
 public:
  using Callback = std::function<void(const WebResult&)>;

  // The world's web service, added on first use.
  static WebRequests& of(World& world);

  // The address of `pathAndQuery` on the server at `base` (a trailing "/" of
  // the base is dropped), or nothing when `base` is empty or blank: that
  // server is switched off and the caller sends nothing.
  static std::optional<std::string> endpoint(std::string_view base, std::string_view pathAndQuery);

  explicit WebRequests(World& world);
  ~WebRequests() override;  // ends every transfer and joins the thread

  // Limits of the requests posted from now on.
  void setLimits(const WebLimits& limits) { limits_ = limits; }
  const WebLimits& limits() const { return limits_; }

  // Posts `form` to `url`; the handle reports the result.
  [[nodiscard]] WebRequest post(std::string url, const WebForm& form);
  // Posts `form` to `url`; `done` runs on the main thread with the result,
  // unless `owner` is destroyed first. An exception from `done` is logged.
  void post(std::string url, const WebForm& form, Behaviour& owner, Callback done);

  // Requests posted and not yet delivered or dropped.
  size_t pendingCount() const;

  void onPhase(Phase phase, World& world) override;

 private:
  struct Pending {
    uint64_t postedFrame = 0;                 // delivered only in a later frame
    std::weak_ptr<detail::WebTicket> ticket;  // handle style
    bool owned = false;                       // callback style, with an owner
    Ref<Behaviour> owner;
    Callback done;
    std::optional<WebResult> result;  // arrived, waiting for its frame
  };

  uint64_t submit(std::string url, const WebForm& form, Pending pending);
  bool abandoned(const Pending& p) const;
  void deliver(Pending& p);

  World& world_;  // the world that owns this service
  WebLimits limits_;
  uint64_t nextId_ = 1;
  std::map<uint64_t, Pending> pending_;  // by id, which is also posting order
  std::shared_ptr<detail::WebWorker> worker_;
};

}  // namespace eng
