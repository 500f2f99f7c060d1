#include "engine/platform/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void PersistBrowserStorage() {
#ifdef __EMSCRIPTEN__
  // The page's writer coalesces overlapping requests; a page without one (a test harness) skips.
  EM_ASM({
    if (typeof window !== 'undefined' && window.drelmoorPersist) window.drelmoorPersist();
  });
#endif
}

}  // namespace engine
