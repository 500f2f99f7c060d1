#include "game/progression/anim_gold_ui.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/errors.h"
#include "framework/gobject_ref.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/digsite/item.h"
#include "game/progression/item_gold_ui.h"
#include "game/screens/feel/feel.h"
#include "game/setup/tables/item_config.h"
#include "game/setup/tables/resouse_config.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/move_to.h"

namespace drelmoor {
namespace {

// Seconds the label takes to fly off the top of the screen.
constexpr float kFlightTime = 0.8f;

template <Component T>
std::shared_ptr<T> GetOrAdd(const EntityPtr& e) {
  if (auto c = e->Get<T>()) return c;
  return e->Add<T>();
}

}  // namespace

EntityPtr AnimGoldUI::Run(World& world, engine::Vec3 position, int addGold, ItemType item) {
  EntityPtr global = world.GetGlobal(0);
  auto config = global ? global->Get<ItemConfig>() : nullptr;
  if (!config || !config->goldPrefab) {
    engine::LogOnce("goldui:template", "gold label: no label template, the find shows no gold");
    return nullptr;
  }
  EntityPtr label;
  try {
    label = WorldEx::AddEntity(world, *config->goldPrefab);
  } catch (const NotFoundEntitiyPrefabException& e) {
    engine::LogOnce("goldui:template", std::string("gold label: ") + e.what());
    return nullptr;
  }

  auto renderd = GetOrAdd<RenderdObject>(label);
  renderd->useLocal = true;
  engine::GameObject* obj = renderd->value.get();

  if (auto ui = label->Get<ItemGoldUI>()) {
    // A kind without a texture name keeps the template's picture.
    auto names = global->Get<ResouseConfig>();
    engine::Image* image = ui->image.get();
    if (names && image) {
      auto name = names->itemName.find(item);
      if (name != names->itemName.end()) {
        image->sprite = engine::Engine::Get().resources().LoadSprite(
            names->baseTexPath + "/items/" + name->second + "_ui");
        image->SetNativeSize();
      }
    }
    ui->SetGold(std::to_string(addGold));
  }

  if (obj) {
    auto refs = global->Get<GObjectRef>();
    if (engine::GameObject* canvas = refs ? refs->Get("Canvas") : nullptr)
      obj->SetParent(canvas, false);
    obj->localScale(engine::Vec3::One());
  }
  GetOrAdd<Position>(label)->value = position;

  auto found = GetOrAdd<Item>(label);
  found->itemType = item;
  found->gold = addGold;

  // The callbacks live on the label, so they hold the label weakly. They run in the frame
  // systems of `world`, which the label only ever leaves and re-enters.
  std::weak_ptr<Entity> weak = label;
  std::weak_ptr<RunTotal> total = global->Get<RunTotal>();
  World* const home = &world;
  const float height = engine::Engine::Get().screenSize().y;
  auto pop = GetOrAdd<ScaleAnim>(label);
  pop->startScale = {0, 0, 0};
  pop->adjust = 1;
  pop->action = [weak, total, home, addGold, position, height] {
    EntityPtr self = weak.lock();
    if (!self) return;
    auto move = GetOrAdd<MoveTo>(self);
    auto renderd = self->Get<RenderdObject>();
    engine::ObjectRef shown = renderd ? renderd->value : engine::ObjectRef();
    move->To(
        position + engine::Vec3{0, height, 0}, kFlightTime,
        [weak, shown, total, home, addGold] {
          if (engine::GameObject* o = shown.get()) o->SetActive(false);
          // The label has reached the top of the screen: the run's total takes it in, and the
          // label leaves the world until the result flight brings it back, so that however many
          // a run collects, the frames of the run do not visit them.
          if (auto t = total.lock()) t->gold += addGold;
          if (EntityPtr self = weak.lock()) home->RemoveEntity(*self);
        },
        Ease::Square);
  };

  if (global->Has<ItemCollection>()) global->Need<ItemCollection>().Add(item, label);
  return label;
}

}  // namespace drelmoor
