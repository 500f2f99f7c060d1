#include "game/screens/skins/charater_skin.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/screens/skins/skin_awake.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/saved_store.h"

namespace drelmoor {

void CharaterSkin::_Init() {
  if (isInited) return;
  isInited = true;
  engine::Store* store = SavedStore();
  const std::string key = Keys::CurrSkin(TypeName(type));
  const bool worn = store && store->GetInt(key, Keys::kCurrSkinDefault) == id;
  if (engine::Toggle* toggle = isUsed.get()) {
    // The toggle is a child of the award: the behaviour outlives its listener.
    toggle->onValueChanged.AddListener([this](bool v) { SetValue(v); });
    toggle->SetIsOnWithoutNotify(worn);
  }
  if (worn) SetValue(true);
  if (engine::Image* picture = bg.get()) {
    const std::string path = std::string("Texture/collection/award/") +
                             (type == Type::Player ? "player" : "drill") + std::to_string(id);
    if (auto sprite = engine::Engine::Get().resources().LoadSprite(path)) {
      picture->sprite = sprite;
      picture->SetNativeSize();
    }
  }
}

void CharaterSkin::SetValue(bool v) {
  engine::Store* store = SavedStore();
  if (!store) return;
  const std::string key = Keys::CurrSkin(TypeName(type));
  if (v)
    store->SetInt(key, id);
  else if (store->GetInt(key, Keys::kCurrSkinDefault) == id)
    // Only the skin worn gives way to the default: a toggle of another skin going off leaves
    // the worn one alone.
    store->SetInt(key, Keys::kCurrSkinDefault);
  if (Runner::world) Runner::world->AddCommand<SkinAwake>();
}

void CharaterSkin::isUnLocked(bool v) {
  _Init();
  if (engine::Toggle* toggle = isUsed.get()) toggle->gameObject()->SetActive(v);
}

}  // namespace drelmoor
