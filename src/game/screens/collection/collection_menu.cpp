/*
 * Pages through the collection book. Buttons and swipes change only `idx`, KeepSafe brings it back
 * into range, and Update then eases the scroll view towards the position getPos derives from it.
 * Open is the exception: it places the view at once. A drag suspends the easing through `canRun`
 * so that it doesn't pull against the finger.
 */
#include "game/screens/collection/collection_menu.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/collection/page.h"

namespace drelmoor {
namespace {

engine::GameObject* Content(const engine::ScrollRect* view) {
  engine::RectTransform* content = view ? view->content.get() : nullptr;
  return content ? content->gameObject() : nullptr;
}

}  // namespace

int CollectionMenu::PageCount() const {
  engine::GameObject* content = Content(scroll.get());
  return content ? content->childCount() : 0;
}

void CollectionMenu::Open(int page) {
  Init();
  if (engine::GameObject* obj = gameObject()) obj->SetActive(true);
  idx = page;
  KeepSafe();
  if (engine::ScrollRect* view = scroll.get()) view->horizontalNormalizedPosition(getPos());
}

void CollectionMenu::Init() {
  // The unset scroll reference marks the first call; once it is found, the listeners are not added
  // again, which would turn several pages per press.
  if (!scroll.get()) {
    engine::GameObject* obj = gameObject();
    scroll =
        engine::Ref<engine::ScrollRect>(obj ? obj->GetComponent<engine::ScrollRect>() : nullptr);
    if (engine::Button* b = next.get())
      b->onClick.AddListener([this] {
        ++idx;
        KeepSafe();
      });
    if (engine::Button* b = front.get())
      b->onClick.AddListener([this] {
        --idx;
        KeepSafe();
      });
    if (engine::GameObject* content = Content(scroll.get())) {
      for (int i = 0; i < content->childCount(); ++i)
        if (Page* page = content->GetChild(i)->GetComponent<Page>()) page->Init(i);
    }
  }
  UpdateAll();
}

void CollectionMenu::UpdateAll() {
  engine::GameObject* content = Content(scroll.get());
  if (!content) return;
  for (int i = 0; i < content->childCount(); ++i)
    if (Page* page = content->GetChild(i)->GetComponent<Page>()) page->UpdateCollected();
}

void CollectionMenu::KeepSafe() {
  if (idx < 0) idx = 0;
  const int count = PageCount();
  // An empty book gives -1 here, so the check for negatives has to be repeated below.
  if (idx >= count) idx = count - 1;
  // A book without pages stays at 0.
  if (idx < 0) idx = 0;
}

// Spreads the pages evenly over 0 to 1: page 2 of five sits at 2 / 4 = 0.5. A single page gives 0
// and avoids dividing by zero.
float CollectionMenu::getPos() const {
  const int count = PageCount();
  return count > 1 ? static_cast<float>(idx) / static_cast<float>(count - 1) : 0.0f;
}

void CollectionMenu::Update(float dt) {
  engine::ScrollRect* view = scroll.get();
  if (view && canRun) {
    const float at = view->horizontalNormalizedPosition();
    // Capped at 1 so a slow frame lands on the page instead of overshooting: 0.02 s moves 0.2 of
    // the way, while 0.2 s would give 2.
    const float t = std::min(dt * kEase, 1.0f);
    view->horizontalNormalizedPosition(at + (getPos() - at) * t);
  }
  const int count = PageCount();
  // Each button hides where it has nowhere to go: `next` on the last page, `front` on the first.
  if (engine::Button* b = next.get()) b->gameObject()->SetActive(idx + 1 != count);
  if (engine::Button* b = front.get()) b->gameObject()->SetActive(idx != 0);
}

void CollectionMenu::OnBeginDrag(const engine::PointerEvent& e) {
  canRun = false;
  orgion = e.position;
}

void CollectionMenu::OnEndDrag(const engine::PointerEvent& e) {
  canRun = true;
  const float d = e.position.x - orgion.x;
  // A swipe to the left of any length turns one page on; one to the right turns back one page,
  // or as many whole page widths as it is long.
  const float step = d < kPageWidth ? (d < 0 ? -1.0f : 1.0f) : d / kPageWidth;
  // The cast drops the fraction. A swipe of -500 gives -1 and adds a page, 300 gives 1 and takes
  // one off, and 2500 gives 2.3, so two pages back.
  idx -= static_cast<int>(step);
  KeepSafe();
}

}  // namespace drelmoor
