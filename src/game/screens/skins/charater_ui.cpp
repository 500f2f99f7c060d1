/*
 * Passes animation requests to the miner's animator and mirrors its holder; a call whose part is
 * not set does nothing. The adapter fills in these parts before the component is added to the
 * entity.
 */
#include "game/screens/skins/charater_ui.h"

#include "game/screens/skins/charater_ui_adapter.h"

namespace drelmoor {
namespace {

void Play(const engine::Ref<engine::Animator>& animator, const char* state) {
  if (engine::Animator* a = animator.get()) a->Play(state);
}

}  // namespace

void CharaterUI::Dig() {
  Play(animator, "DigAnim");
}
void CharaterUI::Idle() {
  Play(animator, "Idle");
}
void CharaterUI::Stand() {
  Play(animator, "Idle1");
}

void CharaterUI::dir(int value) {
  engine::GameObject* holder = parent.get();
  // Only the side counts; 0 names no side and leaves the miner facing as it is.
  if (!holder || value == 0) return;
  const engine::Vec3 s = holder->localScale();
  // The x scale is set to exactly 1 or -1, whatever it was: dir(3) gives -1 and dir(-2) gives 1.
  holder->localScale({value > 0 ? -1.0f : 1.0f, s.y, s.z});
}

void CharaterUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<CharaterUI>();
  if (engine::GameObject* o = animator.get()) value->animator = o->GetComponent<engine::Animator>();
  // An unset parent leaves the one already on the value.
  if (parent) value->parent = parent;
  CmpAdapter<CharaterUI>::Add(entity);
}

}  // namespace drelmoor
