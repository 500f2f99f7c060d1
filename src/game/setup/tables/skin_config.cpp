/*
 * Finds an animation set by skin number, with one range check shared by the miner's and the
 * drill's separate lists.
 */
#include "game/setup/tables/skin_config.h"

namespace drelmoor {
namespace {

std::shared_ptr<engine::AnimatorController> Skin(const SkinConfig::SkinList& skins, int id) {
  // The caller gets its own shared_ptr, so the set outlives a later change to the list.
  return id >= 0 && id < static_cast<int>(skins.size()) ? skins[id] : nullptr;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> SkinConfig::PlayerSkin(int id) const {
  return Skin(playerSkins, id);
}

std::shared_ptr<engine::AnimatorController> SkinConfig::DrillSkin(int id) const {
  return Skin(drillSkins, id);
}

}  // namespace drelmoor
