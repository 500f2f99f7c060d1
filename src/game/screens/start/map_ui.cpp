/*
 * Turns the scene objects set on the adapter into the typed handles of MapUI, then hands the
 * component to the base adapter. Fields that are set overwrite those of `value`; the others keep
 * what it had.
 */
#include "game/screens/start/map_ui.h"

#include "game/screens/hud/behaviour_on.h"

namespace drelmoor {
namespace {

// Gives one entry per object, in the same order, because the map screen finds an island by its
// position: with 7 buttons, map 0 is entry 6.
template <class T>
std::vector<engine::Ref<T>> BehavioursOn(const std::vector<engine::ObjectRef>& objects) {
  std::vector<engine::Ref<T>> out;
  out.reserve(objects.size());
  for (const engine::ObjectRef& o : objects) out.push_back(BehaviourOn<T>(o));
  return out;
}

// An empty list counts as unset, so it cannot be used to clear a list that `value` already has.
template <class T>
void CopyIfSet(std::vector<T>& to, const std::vector<T>& from) {
  if (!from.empty()) to = from;
}

}  // namespace

void MapUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<MapUI>();
  MapUI& ui = *value;
  if (parent) ui.parent = parent;
  if (scroll) ui.scroll = BehaviourOn<engine::ScrollRect>(scroll);
  if (!roads.empty()) ui.roads = BehavioursOn<engine::Image>(roads);
  if (!ilends.empty()) ui.ilends = BehavioursOn<engine::Image>(ilends);
  if (!btns.empty()) ui.btns = BehavioursOn<engine::Button>(btns);
  if (go) ui.go = BehaviourOn<engine::Button>(go);
  if (tipHead) ui.tipHead = tipHead;
  if (open) ui.open = BehaviourOn<engine::Button>(open);
  if (close) ui.close = BehaviourOn<engine::Button>(close);
  CopyIfSet(ui.models, models);
  CopyIfSet(ui.btnSps, btnSps);
  CopyIfSet(ui.lockedSps, lockedSps);
  CopyIfSet(ui.lockedRoadSps, lockedRoadSps);
  CopyIfSet(ui.unlockedRoadSps, unlockedRoadSps);
  // Comes last, so the component is complete when the base adapter takes it.
  CmpAdapter<MapUI>::Add(entity);
}

}  // namespace drelmoor
