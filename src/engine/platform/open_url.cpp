/*
 * Checks the address, then the display, and only then asks SDL, logging the outcome on each path.
 */
#include "engine/platform/open_url.h"

#include <SDL.h>

#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/display.h"

namespace engine {
namespace {

bool WebOrStore(std::string_view url) {
  for (std::string_view scheme : {"https://", "http://", "market://"})
    if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
  return false;
}

}  // namespace

OpenUrlResult OpenUrl(const std::string& url) {
  // Comes before the display check so that a refused address is Failed, not Skipped, even when
  // headless.
  if (!WebOrStore(url) || url.find_first_of(" \t\r\n\"'`") != std::string::npos) {
    Log("open page: \"" + url + "\" is not a web or store address; not opened");
    return OpenUrlResult::Failed;
  }
  if (!RealDisplay()) {
    Log("open page: no display, " + url + " not opened");
    return OpenUrlResult::Skipped;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log("open page: " + url + " could not be opened: " + SDL_GetError());
    return OpenUrlResult::Failed;
  }
  Log("open page: " + url);
  return OpenUrlResult::Opened;
}

}  // namespace engine
