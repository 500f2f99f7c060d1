#pragma once
// Recording a session as it runs, and playing a recording back as a backend: the recorded frame
// times and events take the place of the platform's.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/backend.h"
#include "engine/app/replay.h"

namespace engine {

// Writes a recording line by line to one or more files; every line is flushed as it is written,
// so a session that is killed still leaves the frames it ran.
class ReplayRecorder {
 public:
  // Opens `file` (its folder made when missing); false with `error` when it cannot be written.
  bool Add(const std::string& file, std::string& error);
  bool empty() const { return out_.empty(); }

  void Header(const ReplayHeader& h);
  // Writes the frame when it has events or its frame time differs from the header's.
  void Frame(const ReplayFrame& f);
  void End(const ReplayDigest& d);

 private:
  void Write(const nlohmann::json& line);
  std::vector<std::pair<std::string, std::ofstream>> out_;
  double dt_ = 0;
};

// The path for a new session's recording in `folder`, after removing the oldest recordings there
// so that with the new one `keep` remain. Names sort by age (UTC start time).
std::string NextSessionFile(const std::string& folder, int keep, double utcSeconds);

// Plays a recording back: each frame gets its recorded frame time and events. With a watch window
// the frames are drawn there at the recorded pace; the window's own input is ignored, and closing
// it stops the playback.
class ReplayBackend : public Backend {
 public:
  ReplayBackend(Replay replay, std::unique_ptr<SdlBackend> watch);
  void PollEvents(Input& input, std::vector<Lifecycle>& events) override;
  double NextFrameTime() override;
  Vec2 logicalSize() const override { return size_; }
  void Present() override;
  bool Screenshot(const std::string& file) override;

  // The watcher closed the window.
  bool closed() const { return closed_; }
  const Replay& replay() const { return replay_; }

 private:
  const ReplayFrame* FrameAt(uint64_t frame) const;

  Replay replay_;
  std::unique_ptr<SdlBackend> watch_;
  std::unique_ptr<HeadlessBackend> offscreen_;  // screenshots without a window
  Vec2 size_;
  bool closed_ = false;
  uint64_t paceCounter_ = 0;
};

}  // namespace engine
