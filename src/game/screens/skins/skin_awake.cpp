#include "game/screens/skins/skin_awake.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "game/screens/skins/skin_type.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/saved_store.h"

namespace drelmoor {
namespace {

// The saved skin of `type`; a number past the kind's skins (a save from a build with more, or
// a damaged one) wears skin 0 and is kept for such a build.
int Worn(engine::Store* store, Type type, const SkinConfig::SkinList& skins) {
  const std::string key = Keys::CurrSkin(TypeName(type));
  const int id = store ? store->GetInt(key, Keys::kCurrSkinDefault) : Keys::kCurrSkinDefault;
  if (id >= 0 && id < static_cast<int>(skins.size())) return id;
  engine::LogOnce("skin:" + key, "skins: " + key + " is " + std::to_string(id) + ", past the " +
                                     std::to_string(skins.size()) + " skins; wearing skin 0");
  return 0;
}

void Wear(const engine::Ref<engine::Animator>& animator,
          const std::shared_ptr<engine::AnimatorController>& skin) {
  engine::Animator* a = animator.get();
  if (a && skin && a->controller() != skin) a->controller(skin);
}

}  // namespace

void SkinAwake::Execute() {
  const SkinConfig& config = global()->Need<SkinConfig>();
  engine::Store* store = SavedStore();
  Wear(config.player, config.PlayerSkin(Worn(store, Type::Player, config.playerSkins)));
  Wear(config.drill, config.DrillSkin(Worn(store, Type::Drill, config.drillSkins)));
}

}  // namespace drelmoor
