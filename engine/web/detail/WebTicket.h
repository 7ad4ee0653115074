#pragma once
// Engine-private: what a WebRequest handle shares with the service that
// delivers its result. Main thread only.
#include <cstdint>

#include "engine/web/WebResult.h"

namespace eng::detail {

struct WebTicket {
  uint64_t id = 0;    // the request's number in its service
  bool done = false;  // the result has been delivered
  WebResult result;   // valid once done
};

}  // namespace eng::detail
