#pragma once
// Loopback servers for web request tests: an HTTP(S) server on 127.0.0.1 that
// records what it saw, and raw ports that never answer or refuse.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace eng::test {

// What a server saw, written by its threads and read by the test.
struct Seen {
  std::mutex mutex;
  std::condition_variable released;
  int requests = 0;
  std::string body;
  std::string contentType;
  std::string tick;
  bool release = false;

  void record(const httplib::Request& req) {
    std::lock_guard lock(mutex);
    ++requests;
    body = req.body;
    contentType = req.get_header_value("Content-Type");
    tick = req.get_param_value("tick");
  }
  int count() {
    std::lock_guard lock(mutex);
    return requests;
  }
  // Holds a handler until the test ends (bounded, so a fault cannot hang it).
  void hold() {
    std::unique_lock lock(mutex);
    released.wait_for(lock, std::chrono::seconds(5), [this] { return release; });
  }
  void releaseAll() {
    {
      std::lock_guard lock(mutex);
      release = true;
    }
    released.notify_all();
  }
};

// A server on 127.0.0.1 and a free port, listening on its own thread.
template <class Server>
class Loopback {
 public:
  template <class... Args>
  explicit Loopback(Args&&... args) : server_(std::forward<Args>(args)...) {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only works once the accept loop runs.
    for (int i = 0; i < 500 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ~Loopback() {
    seen.releaseAll();
    server_.stop();
    thread_.join();
  }
  Server& server() { return server_; }
  int port() const { return port_; }
  std::string url(const std::string& scheme, const std::string& path) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

  Seen seen;

 private:
  Server server_;
  int port_ = -1;
  std::thread thread_;
};

// A TCP port on 127.0.0.1 that accepts connections (the kernel does, from its
// backlog) and never answers; or, once closed, a port that refuses them.
class RawPort {
 public:
  explicit RawPort(bool listening) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(addr);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), size), 0);
    EXPECT_EQ(::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &size), 0);
    port_ = ntohs(addr.sin_port);
    if (listening) {
      EXPECT_EQ(::listen(fd_, 8), 0);
    } else {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~RawPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace eng::test
