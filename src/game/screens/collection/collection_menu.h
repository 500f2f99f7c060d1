#pragma once
// The collection book's pages (a scene behaviour on the book's horizontal scroll view): built at
// the first opening, refreshed at every one; paged by the next and previous buttons and by
// swipes, the view easing to the current page.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"

namespace drelmoor {

class CollectionMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> next;
  engine::Ref<engine::Button> front;
  // While true the view eases towards the current page (false while the player drags it).
  bool canRun = true;
  // The scroll view on the menu's own object, found at the first Init; its content holds one
  // child per page, in page order.
  engine::Ref<engine::ScrollRect> scroll;
  // The current page.
  int idx = 0;
  // Where the pointer was when the last drag began, in logical screen pixels.
  engine::Vec2 orgion;

  // Shows the book at page `idx` (kept within the pages), placed there at once.
  void Open(int idx);
  // The first time: finds the scroll view, binds the page buttons and builds every page. Every
  // time: refreshes every page.
  void Init();
  void UpdateAll();
  // Keeps `idx` within the pages.
  void KeepSafe();
  // The current page's normalised horizontal position in the view.
  float getPos() const;
  int PageCount() const;

  void Update(float dt) override;
  void OnBeginDrag(const engine::PointerEvent& e) override;
  void OnEndDrag(const engine::PointerEvent& e) override;

  // The width of one page's swipe, in logical screen pixels.
  static constexpr float kPageWidth = 1080;
  // How fast the view eases to its page: the share of the way it goes in one second's frames.
  static constexpr float kEase = 10;
};

}  // namespace drelmoor
