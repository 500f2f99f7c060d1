#pragma once
// Gold earned while the game was away (a component of global entity 0).

#include "framework/component.h"

namespace drelmoor {

struct Offline : IComponent {
  // Gold per minute away, set with the upgrade values from the offline upgrade's level; 0 until
  // then.
  float rate = 0;
  // Gold earned away and not yet claimed; the claim adds it to the balance, sets it to 0 and
  // deletes "dr_time". Saved as "dr_offlineTotal" when it is credited and when the game is left.
  int total = 0;
  // True once the saved unclaimed total has been loaded (LoadData); before that nothing writes it.
  bool loaded = false;
};

}  // namespace drelmoor
