/*
 * Writes a running session out as lines of JSON and later feeds such a recording to the engine in
 * place of live input and timing. Header has to come before the first Frame, because frames are
 * left out by comparing them with the header's frame time, and playback fills those gaps from the
 * same header. In playback NextFrameTime looks one frame past the engine's count while PollEvents
 * looks at the count itself, so both read the same line only if the count rises by one between
 * them.
 */
#include "engine/app/replay_session.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

// --- recording ---

bool ReplayRecorder::Add(const std::string& file, std::string& error) {
  std::error_code ec;
  const fs::path p(file);
  // An error from making the folder isn't reported here; the open below then fails and supplies
  // the message.
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write the recording " + file;
    return false;
  }
  out_.emplace_back(file, std::move(out));
  return true;
}

void ReplayRecorder::Write(const nlohmann::json& line) {
  const std::string text = line.dump() + "\n";
  for (auto& [file, out] : out_) {
    // A file that failed earlier stays in the list in its failed state, so it is logged once and
    // skipped while the others go on.
    if (!out) continue;
    out << text;
    out.flush();
    if (!out) Log("cannot write the recording " + file + "; it stops here");
  }
}

void ReplayRecorder::Header(const ReplayHeader& h) {
  dt_ = h.dt;
  Write(HeaderLine(h));
}

void ReplayRecorder::Frame(const ReplayFrame& f) {
  // The comparison is exact, so the slightest change in frame time gets a line of its own.
  if (f.events.empty() && f.dt == dt_) return;
  Write(FrameLine(f));
}

void ReplayRecorder::End(const ReplayDigest& d) {
  Write(EndLine(d));
}

std::string NextSessionFile(const std::string& folder, int keep, double utcSeconds) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::vector<fs::path> old;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() == ".jsonl" && p.filename().string().rfind("session-", 0) == 0)
      old.push_back(p);
  }
  // The stamp runs from year to millisecond at fixed width, so path order is age order.
  std::sort(old.begin(), old.end());
  // With `keep` 5 and 7 old files, room is 4 and the loop removes the first 3. Adding room to `i`,
  // not subtracting it from the size, avoids unsigned wrap when there are fewer files than room.
  const size_t room = keep > 0 ? size_t(keep - 1) : 0;
  for (size_t i = 0; i + room < old.size(); ++i) fs::remove(old[i], ec);

  const std::time_t t = std::time_t(utcSeconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const int ms = int((utcSeconds - double(t)) * 1000);
  // Adding 1000 and dropping the first digit pads to three places: 7 becomes 1007, then "007".
  std::string name = "session-" + std::string(stamp) + "-" + std::to_string(1000 + ms).substr(1);
  // Two sessions in one millisecond (tools starting games side by side) get distinct names.
  fs::path p = fs::path(folder) / (name + ".jsonl");
  for (int n = 2; fs::exists(p, ec); ++n)
    p = fs::path(folder) / (name + "-" + std::to_string(n) + ".jsonl");
  return p.string();
}

// --- playback ---

ReplayBackend::ReplayBackend(Replay replay, std::unique_ptr<SdlBackend> watch)
    : replay_(std::move(replay)), watch_(std::move(watch)), size_(replay_.header.screen) {
  paceCounter_ = SDL_GetPerformanceCounter();
}

const ReplayFrame* ReplayBackend::FrameAt(uint64_t frame) const {
  // The binary search needs ascending frame numbers. Null is an ordinary result, meaning the frame
  // had nothing to record.
  auto it = std::lower_bound(replay_.frames.begin(), replay_.frames.end(), frame,
                             [](const ReplayFrame& f, uint64_t n) { return f.frame < n; });
  return it != replay_.frames.end() && it->frame == frame ? &*it : nullptr;
}

void ReplayBackend::PollEvents(Input& input, std::vector<Lifecycle>& events) {
  if (watch_) {
    // The window's own input would change the game; only closing it counts.
    Input ignored;
    std::vector<Lifecycle> window;
    watch_->PollEvents(ignored, window);
    if (std::find(window.begin(), window.end(), Lifecycle::Quit) != window.end()) closed_ = true;
  }
  const ReplayFrame* f = FrameAt(Engine::Get().frameCount());
  if (!f) return;
  for (const ReplayEvent& e : f->events) {
    switch (e.kind) {
      case ReplayEvent::Kind::Input:
        input.Feed(e.input);
        break;
      case ReplayEvent::Kind::Lifecycle:
        events.push_back(e.lifecycle);
        break;
      case ReplayEvent::Kind::Clock:
        Engine::Get().deviceClock().Advance(e.seconds);
        break;
      case ReplayEvent::Kind::Size:
        size_ = e.size;
        // The old surface has the previous shape; dropping it makes the next Screenshot build one
        // at the new size.
        offscreen_.reset();
        break;
    }
  }
}

double ReplayBackend::NextFrameTime() {
  // Before the engine exists, the frame being timed is the first one.
  const uint64_t next = Engine::Exists() ? Engine::Get().frameCount() + 1 : 1;
  const ReplayFrame* f = FrameAt(next);
  const double dt = f ? f->dt : replay_.header.dt;
  if (watch_) {
    // Shown at the pace it was played, a frame never shorter than its recorded time.
    const double freq = double(SDL_GetPerformanceFrequency());
    // The wait is capped at one second, but the game still receives the full `dt`: a recorded 5 s
    // frame is shown after 1 s and advances the game by 5.
    const uint64_t due = paceCounter_ + uint64_t(std::min(dt, 1.0) * freq);
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now < due) SDL_Delay(Uint32(double(due - now) * 1000 / freq));
    // Restarting from the real time, not from `due`, means a late frame isn't made up for by
    // rushing the next ones.
    paceCounter_ = SDL_GetPerformanceCounter();
  }
  return dt;
}

void ReplayBackend::Present() {
  if (watch_) watch_->Present();
}

bool ReplayBackend::Screenshot(const std::string& file) {
  if (watch_) return watch_->Screenshot(file);
  // A window of the logical screen's own shape: the screenshot shows the screen without bands.
  if (!offscreen_)
    offscreen_ = std::make_unique<HeadlessBackend>(
        Vec2i{int(std::lround(size_.x)), int(std::lround(size_.y))}, replay_.header.dt);
  return offscreen_->Screenshot(file);
}

}  // namespace engine
