#pragma once
// Bounds on one web request, fixed when it is posted.
#include <cstddef>

namespace eng {

struct WebLimits {
  // Seconds to reach the server and finish the TLS handshake; at least 0.001.
  double connectTimeoutSeconds = 10.0;
  // Seconds for the whole request, connection included; at least 0.001.
  double totalTimeoutSeconds = 30.0;
  // Largest answer body in bytes; a bigger one is an error, never cut short.
  size_t maxBodyBytes = 1024 * 1024;
};

}  // namespace eng
