#pragma once
// Opens a web or store page in the system's browser or store application (SDL's URL opener).
// Only web ("https://", "http://") and store ("market://") addresses are opened; anything else
// (a file, a program) is refused. Without a real display nothing is opened and a log line names
// the address.

#include <string>

namespace engine {

enum class OpenUrlResult {
  Opened,   // handed to the system
  Skipped,  // no display to show it on (headless); logged
  Failed,   // refused: not a web or store address, or the system could not open it; logged
};

OpenUrlResult OpenUrl(const std::string& url);

}  // namespace engine
