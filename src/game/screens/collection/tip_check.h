#pragma once
// The notification dot on the book's button (a scene behaviour): shown while a page's needed
// finds are all discovered and its award is not yet claimed.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace drelmoor {

class TipCheck : public engine::Behaviour {
 public:
  // The dot.
  engine::ObjectRef point;

  void Update(float dt) override;
  // Some page, 0 to 6, can be claimed.
  bool HasUnlocked() const;
  // Every one of `names` is discovered.
  bool isLvUnlocked(const std::vector<std::string>& names) const;

  static constexpr int kPages = 7;
};

}  // namespace drelmoor
