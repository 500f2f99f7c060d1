// balance: plays whole games of Drelmoor headless, from a fresh install to the bottom of the last
// map (or a cap of runs), with simulated players of several policies, and reports how long each
// map takes them. See README "Balance report".
//
//   balance --games N --policy NAME|all --out DIR [--seed S] [--max-runs R] [--jobs J] ...
//
// DIR gets one CSV per game (DIR/POLICY/game-NNNN.csv), games.csv with a line per game, the
// charts and report.html (made by report.py beside this file).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game_session.h"
#include "options.h"

namespace {

namespace fs = std::filesystem;
using balance::Options;

volatile std::sig_atomic_t gStop = 0;
extern "C" void OnStop(int signal) {
  gStop = signal;
}

struct Task {
  balance::Policy policy;
  int game = 0;  // 0-based within its policy
  uint64_t seed = 0;
};

std::string GameCsv(const Options& o, const Task& t) {
  char name[32];
  std::snprintf(name, sizeof name, "game-%04d.csv", t.game + 1);
  return (fs::path(o.out) / t.policy.name / name).string();
}

// A folder that can be written to: made when missing, and a file written into it and removed.
bool Writable(const std::string& dir, std::string& why) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, ec)) {
    why = "cannot make the folder " + dir;
    return false;
  }
  const fs::path probe = fs::path(dir) / ".balance-write-test";
  {
    std::ofstream out(probe);
    out << "ok\n";
    if (!out) {
      why = "cannot write into the folder " + dir;
      return false;
    }
  }
  fs::remove(probe, ec);
  return true;
}

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The Python that runs the report: $DRELMOOR_PYTHON, else Debian's (where the Debian package of
// matplotlib is), else the first python3 on the path.
std::string Python() {
  if (const char* p = std::getenv("DRELMOOR_PYTHON"); p && *p) return Quote(p);
  std::error_code ec;
  if (fs::exists("/usr/bin/python3", ec)) return "/usr/bin/python3";
  return "python3";
}

// The line of games.csv for a game.
std::string SummaryLine(const Task& t, const balance::GameResult& r) {
  const int lastMap = r.records.empty() ? 0 : r.records.back().map;
  const double minutes = r.records.empty() ? 0 : r.records.back().gameMinutes;
  std::string error = r.error;
  std::replace(error.begin(), error.end(), ',', ';');
  std::replace(error.begin(), error.end(), '\n', ' ');
  char line[512];
  std::snprintf(line, sizeof line, "%s,%d,%llu,%zu,%d,%d,%.3f,%.3f,%.3f,%.2f,%.3f,%s\n",
                t.policy.name.c_str(), t.game + 1, static_cast<unsigned long long>(t.seed),
                r.records.size(), lastMap, int(r.finishedLastMap), minutes, r.skill.meterSigma,
                r.skill.tapInterval, r.skill.bossTapsPerSecond, r.wallSeconds, error.c_str());
  return line;
}

// Plays `mine` (indices into `tasks`) one after another and appends a line for each to
// `summary`. Returns the number of games that did not play to their end.
int PlayTasks(const Options& o, const std::vector<Task>& tasks, const std::vector<size_t>& mine,
              const std::string& summary) {
  std::ofstream lines(summary, std::ios::app);
  int failed = 0;
  for (size_t i : mine) {
    const Task& t = tasks[i];
    std::error_code ec;
    const fs::path data = fs::temp_directory_path(ec) /
                          ("drelmoor-balance-" + std::to_string(getpid()) + "-" + std::to_string(i));
    fs::remove_all(data, ec);
    balance::BotSettings settings;
    settings.policy = t.policy;
    settings.maxRuns = o.maxRuns;
    settings.awayEvery = o.awayEvery;
    settings.awayMinutes = o.awayMinutes;
    const balance::GameResult r = balance::PlayGame(settings, t.seed, data.string());
    fs::remove_all(data, ec);
    {
      std::ofstream csv(GameCsv(o, t));
      balance::WriteCsv(csv, r.records);
      if (!csv) {
        std::cerr << "balance: cannot write " << GameCsv(o, t) << "\n";
        ++failed;
      }
    }
    const int lastMap = r.records.empty() ? 0 : r.records.back().map;
    const double minutes = r.records.empty() ? 0 : r.records.back().gameMinutes;
    lines << SummaryLine(t, r) << std::flush;
    if (!r.error.empty()) ++failed;
    // Ctrl-C or a stop request: the games not played yet are left out.
    if (r.stopSignal) return failed;
    std::fprintf(stderr, "balance: %s game %d/%d: %zu runs, %s, %.1f play minutes (%.1f s)%s%s\n",
                 t.policy.name.c_str(), t.game + 1, o.games, r.records.size(),
                 r.finishedLastMap ? "bottom of the last map reached"
                                   : ("stopped on map " + std::to_string(lastMap)).c_str(),
                 minutes, r.wallSeconds, r.error.empty() ? "" : ": ", r.error.c_str());
  }
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  const balance::Parsed parsed = balance::ParseOptions({argv + 1, argv + argc});
  if (parsed.help) {
    std::cout << balance::Usage();
    return 0;
  }
  if (!parsed.ok) {
    std::cerr << "balance: " << parsed.error << "\n" << balance::Usage();
    return 2;
  }
  const Options& o = parsed.options;
  std::string why;
  if (!Writable(o.out, why)) {
    std::cerr << "balance: " << why << "\n";
    return 1;
  }
  std::vector<Task> tasks;
  for (const balance::Policy& p : o.policies) {
    if (!Writable((fs::path(o.out) / p.name).string(), why)) {
      std::cerr << "balance: " << why << "\n";
      return 1;
    }
    for (int g = 0; g < o.games; ++g) tasks.push_back({p, g, o.seed + uint64_t(g)});
  }
  // The game's own log lines go to each game's data folder, not to this terminal.
  engine::SetLogQuiet(true);

  // Ctrl-C and SIGTERM stop the run: the workers finish writing what they have, and games.csv
  // lists the games played.
  struct sigaction stop {};
  stop.sa_handler = OnStop;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTERM, &stop, nullptr);
  sigaction(SIGINT, &stop, nullptr);

  const auto start = std::chrono::steady_clock::now();
  const int jobs = std::min<int>(o.jobs, int(tasks.size()));
  // Each game keeps statics for the program's life, so games side by side need processes: each
  // worker plays its share one game after another. A worker that dies (a crash of the game) has
  // its game written down as crashed, and a new worker goes on with the rest of its share.
  std::vector<std::string> summaries;
  std::vector<std::vector<size_t>> shares(jobs);
  for (size_t i = 0; i < tasks.size(); ++i) shares[i % jobs].push_back(i);
  std::vector<size_t> done(jobs, 0);  // games of each share written down
  std::vector<pid_t> pids(jobs, -1);
  int failed = 0;
  auto countLines = [](const std::string& file) {
    std::ifstream in(file);
    size_t n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  };
  auto start_worker = [&](int w) {
    const std::vector<size_t> rest(shares[w].begin() + long(done[w]), shares[w].end());
    if (rest.empty()) return;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      // The worker's games take the signals themselves (the game's own handler).
      signal(SIGTERM, SIG_DFL);
      signal(SIGINT, SIG_DFL);
      _exit(PlayTasks(o, tasks, rest, summaries[w]) == 0 ? 0 : 3);
    }
    if (pid < 0) {
      std::cerr << "balance: cannot start a worker process\n";
      ++failed;
      return;
    }
    pids[w] = pid;
  };
  for (int w = 0; w < jobs; ++w) {
    summaries.push_back((fs::path(o.out) / (".games-" + std::to_string(w) + ".csv")).string());
    std::error_code ec;
    fs::remove(summaries.back(), ec);
    start_worker(w);
  }
  for (;;) {
    int status = 0;
    const pid_t pid = waitpid(-1, &status, 0);
    if (pid < 0 && errno == EINTR) {
      // Stopped: the workers end the game they play (its progress so far written down).
      for (pid_t worker : pids)
        if (worker > 0) kill(worker, gStop);
      continue;
    }
    if (pid < 0) break;  // no worker left
    if (gStop) {
      // A worker that ended after the stop is not started again.
      const auto stopped = std::find(pids.begin(), pids.end(), pid);
      if (stopped != pids.end()) *stopped = -1;
      continue;
    }
    const auto it = std::find(pids.begin(), pids.end(), pid);
    if (it == pids.end()) continue;
    const int w = int(it - pids.begin());
    pids[w] = -1;
    done[w] = countLines(summaries[w]);
    if (WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3)) {
      if (WEXITSTATUS(status) == 3) ++failed;
      continue;
    }
    if (done[w] >= shares[w].size()) continue;
    const Task& t = tasks[shares[w][done[w]]];
    balance::GameResult crashed;
    crashed.error = WIFSIGNALED(status)
                        ? "the game crashed (signal " + std::to_string(WTERMSIG(status)) + ")"
                        : "the game ended the program (status " + std::to_string(WEXITSTATUS(status)) + ")";
    std::fprintf(stderr, "balance: %s game %d: %s\n", t.policy.name.c_str(), t.game + 1,
                 crashed.error.c_str());
    std::ofstream(summaries[w], std::ios::app) << SummaryLine(t, crashed);
    {
      std::ofstream csv(GameCsv(o, t));
      balance::WriteCsv(csv, {});
    }
    ++failed;
    ++done[w];
    start_worker(w);
  }

  // games.csv: the workers' lines in task order.
  std::vector<std::string> lines;
  for (const std::string& s : summaries) {
    std::ifstream in(s);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::error_code ec;
    fs::remove(s, ec);
  }
  std::sort(lines.begin(), lines.end());
  // A game that did not play to its end has its reason in the last field.
  failed = int(std::count_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return !l.empty() && l.back() != ','; }));
  if (lines.size() < tasks.size()) failed += int(tasks.size() - lines.size());
  {
    std::ofstream games(fs::path(o.out) / "games.csv");
    games << "policy,game,seed,runs,last_map,finished,game_minutes,meter_sigma,tap_interval,"
             "boss_taps_per_second,wall_seconds,error\n";
    for (const std::string& l : lines) games << l << "\n";
    if (!games) {
      std::cerr << "balance: cannot write " << (fs::path(o.out) / "games.csv").string() << "\n";
      return 1;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "balance: %zu games played in %.1f s\n", tasks.size(), seconds);
  if (failed) std::fprintf(stderr, "balance: %d games did not play to their end (see games.csv)\n", failed);

  if (o.report && !gStop) {
    const char* script = std::getenv("DRELMOOR_BALANCE_REPORT");
    const std::string report = script && *script ? script : DRELMOOR_BALANCE_REPORT;
    const std::string cmd = Python() + " " + Quote(report) + " " + Quote(o.out);
    const int raw = std::system(cmd.c_str());
    if (raw == -1 || !WIFEXITED(raw) || WEXITSTATUS(raw) != 0) {
      std::cerr << "balance: the report could not be made (" << report
                << " failed); the CSVs are in " << o.out << "\n";
      return 1;
    }
    std::cerr << "balance: report in " << (fs::path(o.out) / "report.html").string() << "\n";
  }
  if (gStop) return 128 + gStop;
  return failed ? 1 : 0;
}
