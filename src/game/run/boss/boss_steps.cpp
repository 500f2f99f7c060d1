#include "game/run/boss/boss_steps.h"

#include <memory>

#include "engine/core/log.h"
#include "framework/errors.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/screens/sound/simple_audio.h"
#include "game/setup/global_name.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor::BossSteps {
namespace {

// Puts `fade` on `e` in place of one still running there (a second one would be refused).
template <class Fade>
void Start(const EntityPtr& e, std::shared_ptr<Fade> fade) {
  e->Remove<Fade>();
  if (!e->Has<Alpha>()) e->Add<Alpha>();
  e->Add(std::move(fade));
}

}  // namespace

void FadeToBlack(const EntityPtr& g, float speed, std::function<void()> black) {
  if (!g) return;
  auto fade = std::make_shared<FadeIn>();
  fade->speed = speed;
  fade->dest = 1;
  fade->action = std::move(black);
  Start(g, fade);
}

void FadeToClear(const EntityPtr& g, float speed, std::function<void()> clear) {
  if (!g) return;
  auto fade = std::make_shared<FadeOut>();
  fade->speed = speed;
  fade->action = std::move(clear);
  Start(g, fade);
}

void ChangeMusic(World& world, const std::string& track, float volume, float speedIn) {
  EntityPtr bgm = WorldEx::GetGlobal(world, GlobalName::BGM);
  if (!bgm) return;
  // The actions live on the BGM entity itself, so they hold it weakly.
  std::weak_ptr<Entity> weak = bgm;
  auto out = std::make_shared<FadeOut>();
  out->speed = 1;
  out->action = [weak, track, volume, speedIn] {
    EntityPtr e = weak.lock();
    if (!e) return;
    if (auto music = e->Get<SimpleAudio>()) music->Play(track);
    auto in = std::make_shared<FadeIn>();
    in->speed = speedIn;
    in->dest = volume;
    Start(e, in);
  };
  // A fade in still running would fight the fade out.
  bgm->Remove<FadeIn>();
  Start(bgm, out);
}

EntityPtr Effect(World& world, const std::string& path, engine::Vec3 at) {
  EntityPtr effect;
  try {
    effect = WorldEx::AddEntity(world, path);
  } catch (const NotFoundEntitiyPrefabException& e) {
    engine::LogOnce("boss:" + path, std::string("boss level: effect not shown: ") + e.what());
    return nullptr;
  }
  if (auto position = effect->Get<Position>()) position->value = at;
  if (auto shown = effect->Get<RenderdObject>())
    if (engine::GameObject* o = shown->value.get()) o->position(at);
  return effect;
}

}  // namespace drelmoor::BossSteps
