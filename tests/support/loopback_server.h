#pragma once
// A real HTTP peer for tests: a cpp-httplib server on 127.0.0.1 at a free port, run on its own
// thread and stopped when the object goes. Handlers that hold a connection open (a slow drip)
// should watch `stopping()` so the server can stop promptly.

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

namespace drelmoor::testing {

class LoopbackServer {
 public:
  // One request per connection, so stopping never waits on an idle client.
  LoopbackServer() { server_.set_keep_alive_max_count(1); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() { Stop(); }

  httplib::Server& server() { return server_; }

  // Binds to a free loopback port and starts serving; the handlers must be set before.
  void Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  void Stop() {
    stopping_ = true;
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }

  int port() const { return port_; }
  std::string url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  bool stopping() const { return stopping_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  std::atomic<bool> stopping_{false};
};

// A port that accepts connections and closes each at once without a word.
class ClosingPort {
 public:
  ClosingPort();
  ~ClosingPort();
  ClosingPort(const ClosingPort&) = delete;
  ClosingPort& operator=(const ClosingPort&) = delete;
  std::string url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace drelmoor::testing
