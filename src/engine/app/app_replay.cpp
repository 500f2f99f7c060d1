// The app's recording of a session and its playback of one (see replay.h).

#include <filesystem>
#include <iostream>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"

namespace engine {
namespace fs = std::filesystem;

// Puts the game into the recorded starting state: settings, random seed, virtual clock and store.
// `replay_` and `engine_` must already be set.
bool App::StartReplay() {
  Engine& e = *engine_;
  const ReplayHeader& h = replay_->header;
  for (auto& [k, v] : h.settings.items()) e.settings().SetJson(k, v);
  e.random().InitState(h.seed);
  e.deviceClock().StartVirtual(h.clock);
  e.deviceClock().utcOffset(h.utcOffset);
  // The playback's store is a file of its own, holding exactly the recorded keys.
  const fs::path db = fs::path(dataDir_) / "replay-progress.db";
  std::error_code ec;
  // A journal left beside the old SQLite file could be applied to the new one, so `-wal` and
  // `-shm` go with it. Errors land in `ec` and are passed over; `DeleteAll` below still empties a
  // file that stayed.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(db.string() + suffix, ec);
  e.store(std::make_unique<Store>(db.string()));
  Store& store = *e.store();
  store.DeleteAll();
  for (auto& [key, v] : h.store.items()) {
    Store::Value value;
    ReadStoreValue(v, value);  // checked when the recording was read
    store.Set(key, std::move(value));
  }
  store.Commit();
  return true;
}

// Gathers up to two outputs in one recorder, the file asked for and the session's own, and gives
// both the same header. `defaults` and `preset` matter only in a fresh session; during a playback
// the header being played is reused.
void App::StartRecording(const nlohmann::json& defaults, const nlohmann::json& preset) {
  Engine& e = *engine_;
  ReplayRecorder recorder;
  // A requested file that cannot be added ends the setup here, while a failed session file below
  // is just logged.
  if (!options_.record.empty() && !recorder.Add(options_.record, error_)) return;
  const int keep = e.settings().GetInt("replays.keep", 3);
  // A playback adds no session file, and a `replays.keep` of 0 or less turns them off.
  if (!replay_ && keep > 0) {
    // Every session is kept for a while, so a player can attach it to a bug report.
    const std::string file =
        NextSessionFile((fs::path(dataDir_) / "replays").string(), keep, DeviceClock::SystemNow());
    std::string why;
    if (recorder.Add(file, why))
      sessionFile_ = file;
    else
      Log(why);
  }
  if (recorder.empty()) return;

  ReplayHeader h;
  if (replay_) {
    h = replay_->header;
  } else {
    h.seed = options_.seed.value_or(Random::kDefaultSeed);
    h.dt = options_.dt;
    h.screen = e.screenSize();
    h.scene = options_.scene;
    h.window = !options_.headless;
    h.clock = e.deviceClock().UtcSeconds();
    h.utcOffset = e.deviceClock().utcOffset().value_or(0);
    // Settings equal to their default are left out: with a default of 3, a 5 goes into the header
    // and a 3 does not.
    for (auto& [k, v] : e.settings().values().items())
      if (!defaults.contains(k) || defaults[k] != v) h.settings[k] = v;
    h.preset = preset;
    for (auto& [key, v] : e.store()->values()) {
      const std::string& k = key;  // a lambda may not capture a structured binding everywhere
      std::visit([&](auto&& x) { h.store[k] = x; }, v);
    }
  }
  // Set after the branch, so a header copied from a playback also names the format and game
  // version now writing.
  h.format = kReplayFormat;
  h.game = gameVersion_;
  recorder.Header(h);
  recordedHeader_ = h;
  recordedSize_ = e.screenSize();
  // Drops the clock moves made so far, which would otherwise be written as part of the first
  // frame.
  e.deviceClock().TakeMoves();
  e.input().journal(&journal_);
  recorder_.emplace(std::move(recorder));
}

// Writes the frame even if nothing happened, since its `dt` counts too. Events go in as input,
// lifecycle, clock move, then size.
void App::RecordFrame(double dt, const std::vector<Lifecycle>& lifecycle) {
  Engine& e = *engine_;
  ReplayFrame f;
  f.frame = e.frameCount();
  f.dt = dt;
  for (const InputEvent& in : journal_) {
    ReplayEvent ev;
    ev.input = in;
    f.events.push_back(ev);
  }
  journal_.clear();
  for (Lifecycle l : lifecycle) {
    ReplayEvent ev;
    ev.kind = ReplayEvent::Kind::Lifecycle;
    ev.lifecycle = l;
    f.events.push_back(ev);
  }
  if (const double moved = e.deviceClock().TakeMoves(); moved != 0) {
    ReplayEvent ev;
    ev.kind = ReplayEvent::Kind::Clock;
    ev.seconds = moved;
    f.events.push_back(ev);
  }
  if (e.screenSize() != recordedSize_) {
    recordedSize_ = e.screenSize();
    ReplayEvent ev;
    ev.kind = ReplayEvent::Kind::Size;
    ev.size = recordedSize_;
    f.events.push_back(ev);
  }
  recorder_->Frame(f);
}

// Closes the recording before judging the playback, so a recording made during one gets its end
// digest whatever the verdict.
int App::FinishReplay() {
  if (!recorder_ && !replay_) return 0;
  Engine& e = *engine_;
  const ReplayDigest got = DigestState(State(), e.frameCount());
  if (recorder_) {
    recorder_->End(got);
    e.input().journal(nullptr);
  }
  if (!replay_) return 0;
  const std::string& file = options_.replay;
  const Replay& r = *replay_;
  const uint64_t recorded = r.end ? r.end->frames : (r.frames.empty() ? 0 : r.frames.back().frame);
  // A run cut short, say at frame 50 of 120, has no state to compare, and that counts as status 0.
  if (e.frameCount() < recorded) {
    std::cerr << "drelmoor: " << file << ": stopped at frame " << e.frameCount()
              << " of the recording's " << recorded << "; the end state was not checked\n";
    return 0;
  }
  if (!r.end) {
    std::cerr << "drelmoor: " << file << ":" << r.lines
              << ": the recording stops without its end line (its session did not end); played "
              << recorded << " frames with nothing to check them against\n";
    return kReplayUnchecked;
  }
  if (got.digest == r.end->digest) return 0;
  const std::vector<std::string> fields = DifferingFields(*r.end, got);
  std::cerr << "drelmoor: " << file << ": the end state differs from the recording's";
  if (!fields.empty()) {
    std::cerr << " at \"" << fields.front() << "\"";
    if (fields.size() > 1) std::cerr << " (and " << fields.size() - 1 << " more fields)";
  }
  std::cerr << "; recorded by game " << r.header.game << ", played by game " << gameVersion_;
  if (r.header.game != gameVersion_)
    std::cerr << " (a recording from another version: rebless it if the change was meant)";
  std::cerr << "\n";
  return kReplayDiffers;
}

}  // namespace engine
