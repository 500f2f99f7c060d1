/*
 * Starts the game and the reward server as separate processes and brings back what they leave:
 * exit status, stderr and JSON files. A test takes a folder from FreshDir, builds its steps with
 * FirstLaunch, Append and Then, and hands both to Play, which blocks until the game ends. Start
 * with WaitFor is the background pair for tests that need two copies at once, and its files carry
 * "-bg" so that a Play in the same folder does not overwrite them.
 */
#include "e2e_support.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/setup/progress/keys.h"
#include "game/setup/tables/item_config.h"

namespace e2e {
namespace fs = std::filesystem;

std::string FreshDir(const std::string& name) {
  // The process id keeps runs of the same test apart (several checkouts share the machine).
  fs::path p =
      fs::temp_directory_path() / ("drelmoor_e2e_" + name + "_" + std::to_string(getpid()));
  // A process id can come round again, and a test may ask for the same name twice, so leftovers go
  // first.
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

void WriteFile(const std::string& path, const std::string& text) {
  // The stream is a temporary and closes at the end of the statement, so the text is out before a
  // game is started on it.
  std::ofstream(path) << text;
}

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

void Append(nlohmann::json& steps, const nlohmann::json& more) {
  // Adds the steps one by one, as pushing `more` whole would nest an array inside the script. The
  // two must be different arrays, because pushing can move the elements the loop is walking.
  for (const nlohmann::json& s : more) steps.push_back(s);
}

nlohmann::json Then(nlohmann::json steps, const nlohmann::json& more) {
  Append(steps, more);
  return steps;
}

namespace {
std::string Quote(const std::string& s) {
  std::string q = "'";
  // A single quote cannot be escaped inside single quotes, so it closes the string, adds an
  // escaped quote and opens it again: it's becomes 'it'\''s'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
}  // namespace

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

nlohmann::json FirstLaunch() {
  return nlohmann::json::array({{{"until", {{"active", "mapScreen"}}}, {"timeout", 5}},
                                {{"tap", "mapGo"}},
                                {{"until", {{"inactive", "mapScreen"}}}, {"timeout", 5}},
                                {{"until", {{"active", "StartUI"}}}, {"timeout", 5}}});
}

std::vector<std::string> AllDiscovered(const std::string& dir, nlohmann::json keys) {
  const drelmoor::ItemConfig finds;
  // Walks the item table by index and casts it to the kind, so the kinds must be numbered from 0
  // without gaps. A mark overwrites an entry of the same name in `keys`.
  for (int kind = 0; kind < static_cast<int>(finds.values.size()); ++kind)
    keys[drelmoor::Keys::Disover(static_cast<drelmoor::ItemType>(kind))] = 0;
  const std::string path = dir + "/preset.json";
  WriteFile(path, keys.dump());
  return {"--preset", path};
}

Run Play(const std::string& dir, const nlohmann::json& script, std::vector<std::string> args) {
  const std::string stateFile = dir + "/state.json";
  const std::string errFile = dir + "/stderr.txt";
  // Without this, a run that is refused or crashes would seem to have left the state of the run
  // before it.
  fs::remove(stateFile);
  std::string cmd =
      Quote(DRELMOOR_BIN) + " --headless --data-dir " + Quote(dir) + " --state " + Quote(stateFile);
  // Only a null script drops the option; an empty array is still written and passed.
  if (!script.is_null()) {
    WriteFile(dir + "/script.json", script.dump(2));
    cmd += " --script " + Quote(dir + "/script.json");
  }
  for (auto& a : args) {
    cmd += ' ';
    cmd += Quote(a);
  }
  cmd += " >/dev/null 2>" + Quote(errFile);
  Run r;
  const int raw = std::system(cmd.c_str());
  // std::system gives a raw wait status, which has to be unpacked before it can be compared with
  // an exit code.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = ReadAll(errFile);
  const std::string text = ReadAll(stateFile);
  if (!text.empty()) r.state = nlohmann::json::parse(text, nullptr, false);
  return r;
}

int Start(const std::string& dir, const nlohmann::json& script, std::vector<std::string> args) {
  std::vector<std::string> argv = {DRELMOOR_BIN, "--headless", "--data-dir", dir};
  if (!script.is_null()) {
    WriteFile(dir + "/script-bg.json", script.dump(2));
    argv.push_back("--script");
    argv.push_back(dir + "/script-bg.json");
  }
  argv.insert(argv.end(), args.begin(), args.end());
  const std::string errFile = dir + "/stderr-bg.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    // From here on the child leaves only through execv or _exit, which skips the test program's
    // own exit handlers and buffers.
    if (!std::freopen(errFile.c_str(), "w", stderr) || !std::freopen("/dev/null", "w", stdout))
      _exit(127);
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    // execv needs a null pointer at the end. The pointers reach into argv, which must not change
    // after this.
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    _exit(127);
  }
  return pid;
}

int WaitFor(int pid) {
  int raw = 0;
  if (waitpid(pid, &raw, 0) != pid) return -1;
  // SIGKILL is 9, so a killed game gives 137.
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

bool WaitForFile(const std::string& path, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!fs::exists(path)) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

RewardServer::RewardServer(const std::string& dir, const nlohmann::json& tables) {
  const std::string tablesFile = dir + "/tables.json";
  const std::string db = dir + "/rewards.db";
  WriteFile(tablesFile, tables.dump(2));
  int out[2];
  if (pipe(out) != 0) {
    error_ = "no pipe";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(DRELMOOR_REWARDS_BIN, DRELMOOR_REWARDS_BIN, "--port", "0", "--tables", tablesFile.c_str(),
          "--db", db.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent has to drop its copy of the write end, or the read below would never see the end of
  // the pipe if the server died without a line.
  close(out[1]);
  // The first line names the address: "drelmoor-rewards: listening on http://127.0.0.1:PORT".
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  const auto colon = line.rfind(':');
  if (line.find("listening on") == std::string::npos || colon == std::string::npos) {
    error_ = "the reward server did not start: " + line;
    Stop();
    return;
  }
  port_ = std::stoi(line.substr(colon + 1));
}

RewardServer::~RewardServer() {
  Stop();
}

void RewardServer::Stop() {
  // Makes a second call harmless, such as the destructor after an explicit Stop. It also keeps -1
  // away from kill, which would take it as every process it may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace e2e
