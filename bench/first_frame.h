#pragma once
// Launch to the first drawn frame of a window, watched from outside on the X display: the time
// from starting a program until its window shows something other than black.

#include <optional>
#include <string>
#include <vector>

namespace bench {

// Starts `args` (args[0] a path), polls the X display for a window of that process and for the
// first non-black pixels in it, then ends the process (SIGTERM, as a window's close does) and
// waits for it. The seconds from the start to the drawn frame, or nothing when no window drew
// within `timeout` seconds or there is no X display (`why` says which).
std::optional<double> SecondsToFirstFrame(const std::vector<std::string>& args, double timeout,
                                          std::string& why);

}  // namespace bench
