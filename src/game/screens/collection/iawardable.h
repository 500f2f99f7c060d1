#pragma once
// The award of a collection-book page: gold, a skin or a card bonus attempt. The book finds it
// as a behaviour on the first child of the page's award object.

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
