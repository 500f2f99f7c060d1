#pragma once
// The saved moment the game was left ("dr_time") and the rules that turn an absence into gold.
// Moments are counts of 100-nanosecond intervals since 1601-01-01 UTC from the device clock,
// saved as decimal text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace drelmoor::OfflineTime {

inline constexpr int64_t kTicksPerMinute = 600'000'000;
// Shorter absences earn nothing: 7 minutes.
inline constexpr int64_t kMinAway = 7 * kTicksPerMinute;
// Longer absences earn as much as this one: 90 minutes.
inline constexpr int kMaxMinutes = 90;
inline constexpr int64_t kMaxAway = kMaxMinutes * kTicksPerMinute;

// The device clock now.
int64_t Now();
// `ticks` as saved: plain decimal digits.
std::string ToText(int64_t ticks);
// A saved moment: one or more decimal digits and nothing else, within the 64-bit range. Nothing
// for anything else (signs, spaces, a fraction, too many digits).
std::optional<int64_t> Parse(std::string_view text);
// Whole minutes earned for leaving at `saved` and returning at `now`: 0 for an absence under 7
// minutes (a clock set back included), 90 from 90 minutes on, else the minutes with the rest
// dropped. Any two moments give an answer; the difference saturates instead of overflowing.
int MinutesAway(int64_t saved, int64_t now);
// Gold for `minutes` at `rate` gold per minute: the product in single precision, truncated toward
// zero and kept within the int range (0 for a rate that is not a number).
int Earnings(int minutes, float rate);
// Saves the moment the game is left (now) under "dr_time", with the unclaimed total once it has
// been loaded; nothing without a store.
void SaveLeaveTime();

}  // namespace drelmoor::OfflineTime
