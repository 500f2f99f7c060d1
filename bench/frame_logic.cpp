// The cost of a digging frame's logic, the same source built for the desktop and for the browser
// (run there by node, the browser's JavaScript engine), so the two builds can be compared:
// the real main scene headless with nothing drawn, map 0 with its deepest opening hole and most
// digs, auto-dig digging by itself; every frame while the run digs is timed.
//
//   frame_logic [DATA_DIR]      prints {"frames": N, "medianUs": M, "meanUs": A, "p90Us": P}
//
// bench/web/bench_web.mjs runs both builds and prints them side by side.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/content.h"
#include "engine/app/app.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/setup/progress/keys.h"
#include "game/setup/tables/item_config.h"

namespace {

bool Write(const std::string& file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  return bool(out);
}

// The opening hole and digs of the timed run, and every kind of find discovered: the run measures
// digging, not the discovery popups a fresh game's first finds bring up.
std::string Preset() {
  nlohmann::json keys = {{"dr_curr00", 16}, {"dr_curr01", 17}};
  const drelmoor::ItemConfig finds;
  for (int kind = 0; kind < static_cast<int>(finds.values.size()); ++kind)
    keys[drelmoor::Keys::Disover(static_cast<drelmoor::ItemType>(kind))] = 0;
  return keys.dump();
}

bool Active(const char* name) {
  engine::GameObject* o = engine::Engine::Get().FindObject(name);
  return o && o->activeInHierarchy();
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "drelmoor-frame-logic";
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  const std::string preset = (dir / "preset.json").string();
  const std::string script = (dir / "script.json").string();
  if (!Write(preset, Preset()) ||
      !Write(script, R"([{"until": {"active": "mapScreen"}, "timeout": 5}, {"tap": "mapGo"},
        {"until": {"active": "StartUI"}, "timeout": 5}, {"frames": 5}, {"tap": "startBtn"},
        {"until": {"active": "autoDig"}, "timeout": 30}, {"frames": 2}, {"tap": "autoDig"},
        {"until": {"active": "finishPanel"}, "timeout": 120}])")) {
    std::fprintf(stderr, "frame_logic: cannot write to %s\n", dir.string().c_str());
    return 1;
  }
  engine::SetLogQuiet(true);
  engine::AppOptions o;
  o.headless = true;
  o.dataDir = dir.string();
  o.seed = 1;
  o.preset = preset;
  o.script = script;
  engine::App app(o);
  if (!app.Init(drelmoor::content::Register)) {
    std::fprintf(stderr, "frame_logic: %s\n", app.error().c_str());
    return 1;
  }
  std::vector<double> us;
  using Clock = std::chrono::steady_clock;
  bool started = false;  // the auto-dig button has shown: the miner stands in the hole
  for (;;) {
    started = started || Active("autoDig");
    const bool digging = started && !Active("finishPanel");
    const auto t0 = Clock::now();
    const bool more = app.Step();
    const double took = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    if (digging) us.push_back(took);
    if (!more) break;
  }
  const int status = app.Finish();
  if (status != 0 || us.empty()) {
    std::fprintf(stderr, "frame_logic: the run did not play to its end\n");
    return 1;
  }
  double sum = 0;
  for (double u : us) sum += u;
  std::sort(us.begin(), us.end());
  std::printf("{\"frames\": %zu, \"medianUs\": %.1f, \"meanUs\": %.1f, \"p90Us\": %.1f}\n", us.size(),
              us[us.size() / 2], sum / double(us.size()), us[us.size() * 9 / 10]);
  return 0;
}
