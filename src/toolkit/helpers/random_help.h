#pragma once
// Index choice by cumulative bounds in percent: the content tables give, for a list of
// outcomes, the upper bound of each one's slot of 0..100.

#include <vector>

namespace drelmoor {

struct RandomHelp {
  // The index i, scanned from the last down to the first, with lower ≤ x < pr[i], where lower
  // is pr[i - 1] (0 for the first); -1 when none matches. With increasing bounds that is the
  // slot x falls into. Where a bound is lower than the one before, the scan from the top gives
  // the overlap to the later index and the earlier index's own slot is never chosen.
  static int Take(const std::vector<float>& pr, float x);
  // Take(pr, r) with r drawn uniformly from 0 to 100, both ends possible, from the engine's
  // seeded random source. A draw of at least the last bound gives -1.
  static int RandomTake(const std::vector<float>& pr);
};

}  // namespace drelmoor
