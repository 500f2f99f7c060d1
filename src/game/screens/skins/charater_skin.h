#pragma once
// A skin award of a collection-book page (a scene behaviour): shows the skin and, once its page
// is claimed, a toggle that wears it. Switching it off returns its kind to skin 0.

#include "engine/core/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/screens/collection/iawardable.h"
#include "game/screens/skins/skin_type.h"

namespace drelmoor {

class CharaterSkin : public engine::Behaviour, public IAwardable {
 public:
  // The skin's number and kind, set in the scene.
  int id = 0;
  Type type = Type::Player;
  // Wears the skin while on.
  engine::Ref<engine::Toggle> isUsed;
  // The skin's picture.
  engine::Ref<engine::Image> bg;
  bool isInited = false;

  // Once: binds the toggle, sets it on when this skin is worn (writing nothing) and shows the
  // skin's picture "Texture/collection/award/{player|drill}{id}".
  void _Init();
  // Wears this skin (true) or its kind's default (false), saved, applied at the next frame.
  void SetValue(bool v);
  // Shows the toggle exactly when the page is claimed.
  void isUnLocked(bool v) override;
  // Claiming the page only reveals the toggle.
  void Unlock() override {}
};

}  // namespace drelmoor
