#include "toolkit/helpers/math_helper.h"

#include <climits>
#include <cmath>

namespace drelmoor {

int MathHelper::ToInt(float v) {
  // Truncating NaN or an out-of-range value is undefined; such values come from a broken
  // division upstream and must not take the frame down.
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0f) return INT_MAX;
  if (v <= -2147483648.0f) return INT_MIN;
  const int t = static_cast<int>(v);
  if (t >= 0) return v > static_cast<float>(t) + 0.5f ? t + 1 : t;
  return v < static_cast<float>(t) - 0.5f ? t - 1 : t;
}

}  // namespace drelmoor
