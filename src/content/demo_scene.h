#pragma once
// The demo scene: a small proof of the whole stack. A miner walks back and forth on the surface
// through its Position; a tap anywhere starts a short timer whose end raises the "doneBanner"
// and counts the tap in the store key "demo_taps", so the banner is up again when the game is
// started with the same data folder. The "demoBtn" button pops the "demoPanel" in, plays a
// click and makes the miner hop.

#include "framework/cmp_adapter.h"
#include "framework/entry.h"
#include "framework/filter.h"
#include "framework/system.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor::content {

// Back-and-forth walk of an entity along x around where it started.
struct Patrol : IComponent {
  float speed = 1.5f;  // world units per second
  float range = 3;     // the walk's half width in world units
  float origin = 0;
  bool set = false;
  int dir = 1;
  bool paused = false;  // while another motion (the hop) owns the entity
};
class PatrolAdapter : public CmpAdapter<Patrol> {};

// Installs the tap handler on global entity 0 and shows the banner for taps of earlier runs.
class DemoAwake : public AwakeSystem {
 public:
  struct GF : IFilteGlobal<DefaultGlobal> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

// Moves every patrolling entity through its Position.
class PatrolSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<Patrol, Position> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

class DemoEntry : public IEntry {
 public:
  void Run(World& world) override;
};

// The button's press: pops the panel in, plays the click, makes the miner hop.
void OnDemoButton(World& world);

void BuildDemoScene();

// The store key that counts taps.
inline constexpr const char* kDemoTapsKey = "demo_taps";
// Seconds between a tap and the banner.
inline constexpr float kBannerDelay = 0.5f;

}  // namespace drelmoor::content
