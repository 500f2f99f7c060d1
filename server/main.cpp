// drelmoor-rewards: the card-reward server the game talks to, for playing and testing on this
// machine. Binds to 127.0.0.1 unless told otherwise.
//
//   drelmoor-rewards [--port N] [--tables FILE] [--db FILE] [--host ADDRESS]
//
// --port 0 picks a free port; the first line on stdout names the address it listens on.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "device_store.h"
#include "reward_server.h"
#include "reward_tables.h"

namespace {

httplib::Server* gServer = nullptr;

void OnSignal(int) {
  if (gServer) gServer->stop();
}

int Usage(const char* why) {
  std::fprintf(stderr,
               "drelmoor-rewards: %s\n"
               "usage: drelmoor-rewards [--port N] [--tables FILE] [--db FILE] [--host ADDRESS]\n",
               why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 8787;
  std::string tablesPath = DRELMOOR_REWARDS_TABLES;
  std::string dbPath = "drelmoor-rewards.db";
  std::string host = "127.0.0.1";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      Usage("the card-reward server");
      return 0;
    }
    if (i + 1 >= argc) return Usage(("missing value after " + a).c_str());
    const std::string v = argv[++i];
    if (a == "--port") {
      char* end = nullptr;
      const long p = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end || p < 0 || p > 65535) return Usage("--port takes 0 to 65535");
      port = static_cast<int>(p);
    } else if (a == "--tables") {
      tablesPath = v;
    } else if (a == "--db") {
      dbPath = v;
    } else if (a == "--host") {
      host = v;
    } else {
      return Usage(("unknown option " + a).c_str());
    }
  }

  rewards::RewardTables tables;
  std::string error;
  if (!rewards::LoadTables(tablesPath, tables, error)) return Usage(error.c_str());
  rewards::DeviceStore devices;
  if (!devices.Open(dbPath, error)) return Usage(error.c_str());

  httplib::Server server;
  rewards::Route(server, tables, devices);
  const int bound =
      port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
  if (bound < 0) return Usage(("cannot listen on " + host + ":" + std::to_string(port)).c_str());
  gServer = &server;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::printf("drelmoor-rewards: listening on http://%s:%d\n", host.c_str(), bound);
  std::fflush(stdout);
  server.listen_after_bind();
  gServer = nullptr;
  return 0;
}
