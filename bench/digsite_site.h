#pragma once
// The game with a dig-site run in progress, for the dig-site benchmarks: the real main scene with
// no drawing, map 6 (the deepest, its bottom at row 334), a run with a dig allowance that never
// runs out and auto-dig on, so the miner digs by itself, one cell each time it comes to rest, and
// falls through the passages between the bands.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "framework/entity.h"

namespace drelmoor {

struct Player;
class Runner;

namespace digsite_bench {

inline constexpr float kDt = 1.0f / 60;
inline constexpr int kMap = 6;
// Longest the run may take to get anywhere, in frames (a stalled run stops the benchmark).
inline constexpr int kPatience = 60 * 600;

// CPU time of the calling thread, and wall time, in seconds.
double ThreadSeconds();
double WallSeconds();

struct Counts {
  size_t cells = 0;       // cell entities in the world
  size_t idle = 0;        // cell objects waiting in the pool
  size_t shown = 0;       // cell objects on a cell of the world
  size_t entities = 0;    // every entity of the world
  int labels = 0;         // gold labels collected in the run
  size_t behaviours = 0;  // every behaviour of the scene, active or not
  size_t visited = 0;     // behaviours the frame's passes visit
};

// Wall time of one frame, in seconds, by part.
struct FrameParts {
  double behaviours = 0;        // scene start and update of the behaviours other than the runner
  double commands = 0;          // the world's command drain
  double filters = 0;           // evaluating the update systems' filters
  std::vector<double> systems;  // each update system, by registration index (0: did not run)
  std::vector<size_t> entities;  // the entities each update system's filter handed it
  double continuations = 0;      // due delays and posted work
  double lateUpdate = 0;
  double endOfFrame = 0;  // destruction, end-of-frame steps, the store's commit
};

// The game with a run in progress, shared by every benchmark.
class Site {
 public:
  // The run in progress, started on first use.
  static Site& Get();
  // A new run from the start screen, the same as the first one (same seed, same store); with
  // `doubleEarnings` its energy bar fills at the start, so the run is a double-earnings one.
  static Site& Fresh(bool doubleEarnings = false);
  // Ends the run and the engine, before the program's own teardown begins.
  static void Close();

  // The world goes before the engine whose objects its cells hold.
  ~Site();

  const EntityPtr& global() const { return g_; }
  bool ok() const { return ok_; }
  int row() const;
  void Step() { e_.Step(kDt); }

  // Plays until the miner has reached row `target`, still digging by itself.
  bool DigTo(int target);
  Counts Count() const;
  // One frame in the order Step plays it, except that the world is updated here, right after the
  // other behaviours instead of by the runner among them, so that each part can be timed.
  FrameParts TimedStep();

 private:
  explicit Site(bool doubleEarnings = false);
  bool Start();
  bool Fail(const char* why);

  static inline std::unique_ptr<Site> current;

  engine::Engine e_;
  EntityPtr g_;
  std::shared_ptr<Player> player_;
  Runner* runner_ = nullptr;
  bool doubleEarnings_ = false;
  bool ok_ = false;
};

}  // namespace digsite_bench
}  // namespace drelmoor
