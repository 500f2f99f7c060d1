#pragma once
// The press of the auto-dig button, bound to the button at start-up. With digs left in the run
// and a use left, it hides the button, starts auto-dig (AutoDig on global entity 0) and turns
// taps off, at the cost of one use; with no use left it starts nothing.

namespace drelmoor {

class World;

struct AutoDigButton {
  static void OnPress(World& world);
};

}  // namespace drelmoor
