// drelmoor-rewards: the card-reward server the game talks to, for playing and testing on this
// machine. Binds to 127.0.0.1 unless told otherwise.
//
//   drelmoor-rewards [--port N] [--tables FILE] [--db FILE] [--host ADDRESS]
//                    [--allow-origin ORIGIN]...
//
// --port 0 picks a free port; the first line on stdout names the address it listens on.
// Browser pages served from this machine's loopback addresses may call it (the game's browser
// build as scripts/play-web serves it); --allow-origin, once or more, allows exactly the origins
// given instead, and --allow-origin none allows no page.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
               "usage: drelmoor-rewards [--port N] [--tables FILE] [--db FILE] [--host ADDRESS]\n"
               "                        [--allow-origin ORIGIN|none]...\n",
               why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 8787;
  std::string tablesPath = DRELMOOR_REWARDS_TABLES;
  std::string dbPath = "drelmoor-rewards.db";
  std::string host = "127.0.0.1";
  bool originsGiven = false;
  std::vector<std::string> origins;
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
    } else if (a == "--allow-origin") {
      originsGiven = true;
      if (v != "none") origins.push_back(v);
    } else {
      return Usage(("unknown option " + a).c_str());
    }
  }

  rewards::RewardTables tables;
  std::string error;
  if (!rewards::LoadTables(tablesPath, tables, error)) return Usage(error.c_str());
  rewards::CorsPolicy cors = rewards::CorsPolicy::Loopback();
  if (originsGiven && !rewards::CorsPolicy::FromList(origins, cors, error))
    return Usage(error.c_str());
  rewards::DeviceStore devices;
  if (!devices.Open(dbPath, error)) return Usage(error.c_str());

  httplib::Server server;
  rewards::Route(server, tables, devices, cors);
  const int bound =
      port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
  if (bound < 0) return Usage(("cannot listen on " + host + ":" + std::to_string(port)).c_str());
  gServer = &server;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::printf("drelmoor-rewards: listening on http://%s:%d\n", host.c_str(), bound);
  std::printf("drelmoor-rewards: browser pages allowed: %s\n", cors.Describe().c_str());
  std::fflush(stdout);
  server.listen_after_bind();
  gServer = nullptr;
  return 0;
}
