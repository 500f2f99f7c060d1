#include "game/run/start/energy_sequence.h"

#include <memory>

#include "engine/core/log.h"
#include "framework/gobject_ref.h"
#include "framework/world.h"
#include "game/digsite/backdrop.h"
#include "game/digsite/backdrop/genrate_meters.h"
#include "game/digsite/dig/dig_the_hole.h"
#include "game/digsite/energy.h"
#include "game/digsite/ground/adjust_ground_depth.h"
#include "game/digsite/ground/genrate_a_ground.h"
#include "game/progression/gold.h"
#include "game/run/start/bg_effect.h"
#include "game/run/start/bouble_ui.h"
#include "game/run/start/double_tip_ui.h"
#include "game/run/start/meter_tip.h"
#include "game/run/start/run_animate.h"
#include "game/screens/hud/energy_ui.h"
#include "game/screens/popups/rate_us_ui.h"
#include "game/screens/sound/vibrator.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/ease.h"
#include "toolkit/tweens/move_to.h"
#include "toolkit/tweens/scale_to.h"

namespace drelmoor {
namespace {

// Placement strategies of the ground generated once the bonus is decided.
constexpr int kNormalRun = 1;
constexpr int kDoubleRun = 2;

// A flat scale: the depth axis stays 1.
engine::Vec3 Flat(float s) {
  return {s, s, 1};
}

void SetActive(engine::GameObject* o, bool active) {
  if (o) o->SetActive(active);
}

// A new entity that shows its Scale on `o`, starting at `scale`, with a ScaleTo to drive it.
EntityPtr ScaledEntity(World& w, engine::GameObject* o, float scale) {
  EntityPtr e = w.AddEntity();
  e->Add<RenderdObject>()->value = o;
  e->Add<Scale>()->value = Flat(scale);
  e->Add<ScaleTo>();
  return e;
}

// One run start in progress. The callbacks of its stages hold it; it holds the entities only
// weakly (the world keeps them while they are live), so nothing outlives the sequence.
class Sequence : public std::enable_shared_from_this<Sequence> {
 public:
  Sequence(World& w, const EntityPtr& g, int band) : w_(w), g_(g), band_(band) {}

  // Steps 1 to 5: the bubble and the bar come in.
  void Begin() {
    EntityPtr g = g_.lock();
    if (!g) return;
    auto self = shared_from_this();

    if (auto bouble = g->Get<BoubleUI>())
      if (engine::GameObject* bubble = bouble->parent.get()) {
        bubble->SetActive(true);
        EntityPtr a = ScaledEntity(w_, bubble, 0);
        a->Need<ScaleTo>().To(Flat(1), EnergySequence::kBubbleTime);
        bubble_ = a;
      }

    // A bar filled in the previous run starts again from empty.
    if (auto energy = g->Get<Energy>())
      if (energy->value >= 1) energy->value = 0;

    if (auto refs = g->Get<GObjectRef>()) SetActive(refs->Get("StartUI"), false);

    auto ui = g->Get<EnergyUI>();
    engine::GameObject* bar = ui ? ui->parent.get() : nullptr;
    if (!bar) {
      Fill();
      return;
    }
    bar->SetActive(true);
    barHome_ = bar->position();
    EntityPtr b = ScaledEntity(w_, bar, 0);
    b->Add<Position>()->value = barHome_;
    b->Add<MoveTo>();
    b->Need<ScaleTo>().To(
        Flat(1), EnergySequence::kBarInTime, [self] { self->Fill(); }, Ease::Square);
    bar_ = b;
  }

 private:
  // Step 6: the bar fills by the band's share.
  void Fill() {
    EntityPtr g = g_.lock();
    if (!g) return;
    auto energy = g->Get<Energy>();
    if (!energy) {
      Filled();
      return;
    }
    energy->adding = BoubleUI::EnergyAdd(band_);
    auto self = shared_from_this();
    energy->over = [self] { self->Filled(); };
  }

  // Step 7: the fill is done; a full bar makes this a double-earnings run.
  void Filled() {
    EntityPtr g = g_.lock();
    if (!g) return;
    auto self = shared_from_this();

    if (auto effect = g->Get<BgEffect>()) effect->PlayChixu();

    if (EntityPtr a = bubble_.lock()) {
      a->Need<ScaleTo>().To(Flat(0), EnergySequence::kBubbleTime, [self] { self->BubbleGone(); });
    }

    auto energy = g->Get<Energy>();
    const float value = energy ? energy->value : 0;
    const bool full = value >= 1;
    auto tip = g->Get<DoubleTipUI>();
    auto income = g->Get<ExtraIncome>();
    if (full) {
      if (tip) tip->active(false);
      if (income) income->Mutl = 2;
      if (auto rate = g->Get<RateUsUI>()) rate->SetDouble();
    } else {
      if (tip) {
        tip->value(value);
        tip->active(true);
      }
      if (income) income->Mutl = 1;
    }
    const int mode = full ? kDoubleRun : kNormalRun;
    GenrateAGround::idx = mode;
    engine::Log("run start: energy " + std::to_string(value) +
                (full ? ", double-earnings run" : ", normal run"));
    if (auto refs = g->Get<GObjectRef>()) SetActive(refs->Get("DoubleHead"), mode == kDoubleRun);

    auto ui = g->Get<EnergyUI>();
    engine::Text* percent = ui ? ui->precent.get() : nullptr;
    if (!percent) {
      Leave();
      return;
    }
    EntityPtr e = ScaledEntity(w_, percent->gameObject(), EnergySequence::kPulseFrom);
    e->Need<ScaleTo>()
        .To(Flat(EnergySequence::kPulseTop), EnergySequence::kPulseTime, nullptr, Ease::Square1)
        .To(
            Flat(1), EnergySequence::kPulseTime, [self] { self->Leave(); }, Ease::Square1);
    pulse_ = e;
  }

  void BubbleGone() {
    if (EntityPtr g = g_.lock())
      if (auto bouble = g->Get<BoubleUI>()) SetActive(bouble->parent.get(), false);
    if (EntityPtr a = bubble_.lock()) w_.RemoveEntity(*a);
  }

  // Step 8: the bonus label goes and the bar rises away.
  void Leave() {
    EntityPtr g = g_.lock();
    if (!g) return;
    if (auto tip = g->Get<MeterTip>()) tip->active(false);
    // The percentage's object stays; only its entity goes.
    if (EntityPtr e = pulse_.lock()) w_.RemoveEntity(*e);
    EntityPtr b = bar_.lock();
    if (!b) {
      Dig();
      return;
    }
    auto self = shared_from_this();
    b->Need<MoveTo>().To(
        barHome_ + engine::Vec3{0, EnergySequence::kBarRise, 0}, EnergySequence::kBarOutTime,
        [self] { self->Dig(); }, Ease::Square);
  }

  // Step 9: the bar is put away and the opening hole is dug.
  void Dig() {
    EntityPtr g = g_.lock();
    if (!g) return;
    if (auto ui = g->Get<EnergyUI>())
      if (engine::GameObject* bar = ui->parent.get()) {
        bar->SetActive(false);
        bar->position(barHome_);
      }
    if (EntityPtr b = bar_.lock()) w_.RemoveEntity(*b);
    w_.AddCommand<GenrateMeters>();
    w_.AddCommand<AdjustGroundDepth>();
    w_.AddCommand<DigTheHole>();
    Vibrator::Vibrate(EnergySequence::kDigVibration);
    if (auto grass = g->Get<GrassUI>()) grass->active(false);
    w_.AddCommand<RunAnimate>();
  }

  World& w_;
  std::weak_ptr<Entity> g_;
  const int band_;
  // The tween entities: the bubble (A), the bar (B) and the percentage (E).
  std::weak_ptr<Entity> bubble_;
  std::weak_ptr<Entity> bar_;
  std::weak_ptr<Entity> pulse_;
  // Where the bar stands on screen; it goes back there when it has left.
  engine::Vec3 barHome_{};
};

}  // namespace

void EnergySequence::Start(World& world, const EntityPtr& global, int band) {
  if (!global) return;
  std::make_shared<Sequence>(world, global, band)->Begin();
}

}  // namespace drelmoor
