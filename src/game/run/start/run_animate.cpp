/*
 * Plays the drill's part of the run start. Execute works out the depth from the ground's cell size
 * and the opening hole, then chains two moves on the drill's MoveTo: down, which ends by queueing
 * MovePlayerToBottom, and back up, which ends the sound and the spin. The hole's depth must be set
 * before this runs.
 */
#include "game/run/start/run_animate.h"

#include "engine/core/log.h"
#include "engine/media/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/world.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/grounds.h"
#include "game/digsite/miner/move_player_to_bottom.h"
#include "game/screens/sound/sound_id.h"
#include "game/screens/sound/sound_utility.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/move_to.h"

namespace drelmoor {
namespace {

constexpr const char* kRunFlag = "Run";

// Pixel height of the picture the drill shows now; 0 without one.
float SpriteHeight(const engine::Animator* bit) {
  if (!bit) return 0;
  const auto* r = bit->gameObject()->GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? r->sprite->size().y : 0;
}

}  // namespace

// Whole cells count two metres each and an odd metre adds half a cell, hence the integer division.
// With size 1, depth 5 and 100 pixels: -(2 - 0.5) - (0.5 - 0.2) = -1.8. A taller picture stops
// higher.
float RunAnimate::TargetY(float size, int depth, float spritePixels) {
  return -(size * float(depth / 2) - spritePixels / 200) -
         (size * float(depth % 2) * 0.5f - kTipLift);
}

void RunAnimate::Execute() {
  World* w = world();
  const EntityPtr& drill = global();
  EntityPtr g = w->GetGlobal(0);
  auto grounds = g ? g->Get<Grounds>() : nullptr;
  auto first = g ? g->Get<FirstDigging>() : nullptr;
  if (!grounds || !first) {
    engine::Log("run start: no ground or opening hole; the drill stays up");
    return;
  }
  auto ui = drill->Get<BitUI>();
  engine::Animator* bit = ui->bit.get();
  if (bit) bit->SetBool(kRunFlag, true);

  const float y = TargetY(grounds->size, first->depth, SpriteHeight(bit));
  auto move = drill->Get<MoveTo>();
  auto position = drill->Get<Position>();
  if (!move || !position) {
    // Without the drill's motion the run still goes on: the lift goes down at once.
    engine::Log("run start: the drill cannot move; the lift goes down without it");
    if (bit) bit->SetBool(kRunFlag, false);
    SoundUtility::Stop(SoundId::digHole);
    w->AddCommand<MovePlayerToBottom>();
    return;
  }
  ui->activeLight(true);
  const float z = position->value.z;
  move->To({0, y, z}, kDownTime,
           [w, ui] {
             // Bottom reached: the lift starts here, not after the climb, so both move at the same
             // time.
             ui->activeLight(false);
             w->AddCommand<MovePlayerToBottom>();
           })
      .To({0, kRestY, z}, kUpTime, [ui] {
        SoundUtility::Stop(SoundId::digHole);
        // The animator is fetched again, since the one found at the start may be gone when the
        // climb ends.
        if (engine::Animator* b = ui->bit.get()) b->SetBool(kRunFlag, false);
      });
}

}  // namespace drelmoor
