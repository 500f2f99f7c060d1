/*
 * Both classes poll activeInHierarchy in LateUpdate and act only on a difference, so code that
 * shows or hides the objects need not notify them.
 */
#include "content/main_scene/show_watch.h"

#include "toolkit/scene/scene_scale_to.h"

namespace drelmoor::content {

void ActiveMirror::LateUpdate(float) {
  engine::GameObject* lead = leader.get();
  engine::GameObject* follow = follower.get();
  if (!lead || !follow) return;
  const bool shown = lead->activeInHierarchy();
  if (follow->activeSelf() != shown) follow->SetActive(shown);
}

void PopOnShow::Watch(engine::GameObject* o) {
  // An object already showing here counts as shown, so it first pops after a hide.
  if (o) watched_.push_back({o, o->localScale(), o->activeInHierarchy()});
}

void PopOnShow::LateUpdate(float) {
  for (Watched& w : watched_) {
    engine::GameObject* o = w.object.get();
    const bool shown = o && o->activeInHierarchy();
    if (shown && !w.shown) {
      if (auto* pop = o->GetComponent<SceneScaleTo>()) {
        o->localScale({0, 0, w.size.z});
        pop->To(w.size);
      }
    }
    // Recording the hidden state too re-arms the pop for the next appearance.
    w.shown = shown;
  }
}

}  // namespace drelmoor::content
