/*
 * Marks an award as claimed or open, and pays it out. Paying builds a label entity from the
 * template, sets its text, start position and parent, and gives it a scale pop. The pop's action
 * starts the rise, and the end of the rise switches the label off, so the animation needs nothing
 * from the award once it is set up. The gold takes a separate path: it is added to the pending
 * amount on global entity 0, and AddGold is queued to book it.
 */
#include "game/progression/gold_award.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/progression/add_gold.h"
#include "game/progression/gold.h"
#include "game/progression/item_gold_ui.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/ease.h"
#include "toolkit/tweens/move_to.h"

namespace drelmoor {
namespace {

constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
// The label's rise over the panel, in the panel's logical pixels.
constexpr engine::Vec3 kLabelStart{0, 800, 0};
constexpr engine::Vec3 kLabelEnd{0, 1300, 0};
constexpr float kRiseTime = 0.8f;
// The label pops to 1.2 times this and settles on it.
constexpr float kLabelSize = 1.5f;

// `obj`'s ancestor `levels` up, or the highest one there is.
engine::GameObject* Ancestor(engine::GameObject* obj, int levels) {
  engine::GameObject* at = obj;
  // Stops early at the root: with 4 levels asked for and only 2 parents above, the second parent
  // is returned. `obj` itself must not be null.
  for (int i = 0; i < levels && at->parent(); ++i) at = at->parent();
  return at;
}

}  // namespace

void GoldAward::isUnLocked(bool v) {
  engine::GameObject* obj = gameObject();
  if (!obj) return;
  if (engine::GameObject* picture = obj->GetChild(0))
    if (auto* image = picture->GetComponent<engine::Image>()) image->color = v ? kGray : kWhite;
  if (engine::GameObject* mark = obj->GetChild(1)) mark->SetActive(v);
}

void GoldAward::Unlock() {
  if (!Runner::world) {
    engine::Log("GoldAward: no running world to pay " + std::to_string(add) + " gold into");
    return;
  }
  Unlock(*Runner::world);
}

void GoldAward::Unlock(World& world) {
  EntityPtr label = WorldEx::AddEntity(world, kLabelTemplate);

  if (auto ui = label->Get<ItemGoldUI>()) {
    if (engine::Image* image = ui->image.get()) image->gameObject()->SetActive(false);
    if (engine::Text* outline = ui->gold_outline.get()) {
      outline->gameObject()->SetActive(true);
      outline->alignment = engine::TextAnchor::MiddleCenter;
      outline->gameObject()->localPosition({0, 0, 0});
      // Appended, not "+" + temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on that form.
      outline->text = std::string("+").append(std::to_string(add));
    }
    if (engine::Text* gold = ui->gold.get()) gold->gameObject()->SetActive(false);
  } else {
    engine::Log("GoldAward: the gold label has no parts to show the award on");
  }

  // The template may already carry a Position or RenderdObject, so each is added only when absent.
  auto position = label->Get<Position>();
  if (!position) position = label->Add<Position>();
  position->value = kLabelStart;
  auto shown = label->Get<RenderdObject>();
  if (!shown) shown = label->Add<RenderdObject>();
  // Makes kLabelStart and kLabelEnd count from the panel the label hangs under, not from the
  // world's origin.
  shown->useLocal = true;
  if (engine::GameObject* obj = shown->value.get(); obj && gameObject())
    obj->SetParent(Ancestor(gameObject(), kPanelLevels), false);

  auto pop = label->Add<ScaleAnim>();
  pop->startScale = {0, 0, 0};
  pop->adjust = kLabelSize;
  // The callbacks live on the label itself, so they hold it weakly (no cycle).
  std::weak_ptr<Entity> weak = label;
  auto end = [weak] {
    auto entity = weak.lock();
    // The label may have been removed before its rise ended; then there is nothing left to switch
    // off.
    if (!entity) return;
    auto active = entity->Get<Active>();
    if (!active) active = entity->Add<Active>();
    active->value = false;
  };
  pop->action = [weak, end] {
    auto entity = weak.lock();
    if (!entity) return;
    auto move = entity->Get<MoveTo>();
    if (!move) move = entity->Add<MoveTo>();
    move->To(kLabelEnd, kRiseTime, end, Ease::Square);
  };

  // Adds to the pending amount instead of replacing it, so two awards claimed before AddGold runs
  // both count: 50 still waiting and an award of 30 make 80.
  if (EntityPtr g = world.GetGlobal(0)) {
    if (auto gold = g->Get<Gold>()) gold->add = engine::SaturatingAdd(gold->add, add);
  }
  world.AddCommand<AddGold>();
}

}  // namespace drelmoor
