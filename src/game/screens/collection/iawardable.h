#pragma once
// The award of a collection-book page: gold, a skin, or gold with a card bonus attempt. The book
// finds it as a behaviour on the first child of the page's award object. An award made of two
// (the card award pays through the GoldAward beside it) is led by the one added last, which the
// book claims; the other is its part.

namespace drelmoor {

class IAwardable {
 public:
  virtual ~IAwardable() = default;
  // true shows the award as already claimed.
  virtual void isUnLocked(bool v) = 0;
  // Grants the award.
  virtual void Unlock() = 0;
};

}  // namespace drelmoor
