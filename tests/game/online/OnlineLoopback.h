#pragma once
// A loopback server for the online services' tests: it answers every post
// through a handler of the test and keeps each post in arrival order.
#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/engine/web/LoopbackServers.h"
#include "tests/support/Harness.h"

namespace online_test {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Post {
  std::string target;  // path and query as sent
  std::string tick;
  Fields fields;  // the form, decoded, in order
};

// A form value unescaped: "+" is a space, "%XX" a byte.
inline std::string unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// A form body's fields in order ("a=1&b=x+y" gives a/1, b/"x y").
inline Fields decodeForm(const std::string& body) {
  Fields fields;
  if (body.empty()) return fields;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(start, end - start);
    const size_t eq = pair.find('=');
    fields.emplace_back(unescape(pair.substr(0, eq)),
                        eq == std::string::npos ? "" : unescape(pair.substr(eq + 1)));
    start = end + 1;
  }
  return fields;
}

// Steps frames until `done` holds or the budget is spent (a pause each frame
// lets the web thread and the server run); returns the frames stepped.
inline int stepUntil(eng::test::Harness& h, const std::function<bool()>& done, int budget = 3000) {
  int frames = 0;
  while (!done() && frames < budget) {
    h.step();
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return frames;
}

class Server {
 public:
  using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

  // Every post to any path is kept, then answered by `answer`.
  explicit Server(Answer answer) : answer_(std::move(answer)) {
    loopback_.server().Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex_);
        posts_.push_back({req.target, req.get_param_value("tick"), decodeForm(req.body)});
      }
      answer_(req, res);
    });
  }
  // The base address of a setting: "http://127.0.0.1:<port>" and `prefix`.
  std::string base(const std::string& prefix = "") const { return loopback_.url("http", prefix); }
  std::vector<Post> posts() {
    std::lock_guard lock(mutex_);
    return posts_;
  }
  size_t count() {
    std::lock_guard lock(mutex_);
    return posts_.size();
  }

 private:
  Answer answer_;
  std::mutex mutex_;
  std::vector<Post> posts_;
  eng::test::Loopback<httplib::Server> loopback_;  // last: stops before the rest goes
};

}  // namespace online_test
