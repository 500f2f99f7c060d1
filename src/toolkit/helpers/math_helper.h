#pragma once
// Rounding for displayed counts and grid lookups.

namespace drelmoor {

struct MathHelper {
  // The nearest integer, halves toward zero (2.5 → 2, -2.5 → -2). The sign test is made on the
  // value truncated toward zero, so values between -1 and -0.5 give 0 (-0.7 → 0). NaN gives 0;
  // values beyond the int range give its nearest end.
  static int ToInt(float v);
};

}  // namespace drelmoor
