#pragma once
// The device's calendar clock: UTC time and the local day of the year.
//
// The clock holds one reading per frame, so everything a frame does sees the same time, and it
// runs with the frames: each frame moves it on by the frame's time. A live clock (a window)
// also watches the system clock and takes a jump of more than a second (the machine slept, the
// date was set) as a move; a virtual clock (headless, replays) moves only with the frames and
// with `Advance`. Automation moves it forward (a player away for a week, a new day) without
// touching the machine's clock. Every move is kept until `TakeMoves`, so a recording can play the
// same times back.

#include <cstdint>
#include <optional>

namespace engine {

class DeviceClock {
 public:
  // A live clock that starts at the system clock's time.
  DeviceClock();

  // Seconds since 1970-01-01 UTC.
  double UtcSeconds() const { return now_; }
  // 100-nanosecond intervals since 1601-01-01 UTC; a moment beyond the 64-bit range (a clock
  // moved some 29,000 years) reads as the range's end instead of wrapping round.
  int64_t UtcTicks() const;
  // Day of the year in local time, 1 to 366.
  int LocalDayOfYear() const;

  // Moves the clock forward (or back) by `seconds`. The time stays within ±kMaxSeconds of 1970
  // and a step that is not a number is ignored, here and in `Tick` and `StartVirtual`.
  void Advance(double seconds);
  // Moves the clock on by one frame of `seconds`.
  void Tick(double seconds);
  // The sum of the moves since the last call: `Advance`, and a live clock's jumps.
  double TakeMoves();

  // From now on the clock starts at `utcSeconds` and moves only with the frames and `Advance`.
  void StartVirtual(double utcSeconds);
  bool live() const { return live_; }
  // Local time as a fixed offset from UTC in seconds (east positive); unset, the machine's zone.
  void utcOffset(std::optional<int> seconds) { utcOffset_ = seconds; }
  std::optional<int> utcOffset() const { return utcOffset_; }
  // The machine's offset from UTC at `utcSeconds`.
  static int SystemUtcOffset(double utcSeconds);
  static double SystemNow();

  // Seconds between 1601-01-01 and 1970-01-01.
  static constexpr int64_t kEpochDelta1601 = 11644473600LL;
  // A live clock that strays further than this from the frames' time follows the system clock.
  static constexpr double kJumpSeconds = 1.0;
  // Far beyond what the tick count can hold, near enough that whole seconds stay exact.
  static constexpr double kMaxSeconds = 1e15;

 private:
  double now_;
  double moves_ = 0;
  double advanced_ = 0;  // what `Advance` added: a live clock runs that far ahead of the system's
  bool live_ = true;
  std::optional<int> utcOffset_;
};

}  // namespace engine
