// Drelmoor: parses the options, opens the backend, loads scene "Main" and runs the frame loop.
// In the browser the page calls one frame at a time instead of a loop, and the options come from
// the page's address (see app/web/shell.html).

#include <iostream>
#include <string>
#include <vector>

#include "content/content.h"
#include "drelmoor_version.h"
#include "engine/app/app.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
engine::App* webApp = nullptr;

// A line on the page above the game (app/web/shell.html), and in the console.
void SayOnPage(const std::string& text) {
  std::cerr << "drelmoor: " << text << std::endl;
  EM_ASM({ if (window.drelmoorSay) window.drelmoorSay(UTF8ToString($0)); }, text.c_str());
}

void WebFrame() {
  const bool more = webApp->Step();
  // The benchmark measures the page from navigation to its first drawn frame.
  EM_ASM({
    if (window.drelmoorFirstFrame !== undefined) return;
    window.drelmoorFirstFrame = performance.now();
    const loading = document.getElementById('loading');
    if (loading) loading.style.display = 'none';
  });
  if (more) return;
  emscripten_cancel_main_loop();
  const int status = webApp->Finish();
  if (status != 0) SayOnPage("the game stopped: see the console for why");
}
}  // namespace

// The page reads the state dump through this (`Module.ccall('drelmoor_state', 'string')`).
extern "C" EMSCRIPTEN_KEEPALIVE const char* drelmoor_state() {
  static std::string text;
  text = webApp ? webApp->State().dump() : std::string("{}");
  return text.c_str();
}

// Where a named object would be tapped, for the page's test driver: {"x", "y"} in screen points
// (origin bottom left) with the logical screen's "width" and "height", or {"error"}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* drelmoor_locate(const char* name) {
  static std::string text;
  nlohmann::json j;
  engine::Vec2 p;
  std::string why;
  if (webApp && engine::ScriptRunner::ObjectPoint(name, p, why)) {
    const engine::Vec2 screen = webApp->engine().screenSize();
    j = {{"x", p.x}, {"y", p.y}, {"width", screen.x}, {"height", screen.y}};
  } else {
    j = {{"error", webApp ? why : std::string("the game has not started")}};
  }
  text = j.dump();
  return text.c_str();
}
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  engine::ParsedOptions parsed = engine::ParseOptions(args);
  if (parsed.help) {
    std::cout << engine::OptionsUsage();
    return 0;
  }
  if (!parsed.options) {
    std::cerr << "drelmoor: " << parsed.error << "\n" << engine::OptionsUsage();
    return engine::App::kStatusBadInput;
  }
#ifdef __EMSCRIPTEN__
  // A page address with a bad script still opens the game, without the script.
  if (!parsed.options->script.empty()) {
    std::string why;
    if (!engine::LoadScript(parsed.options->script, why)) {
      SayOnPage("the script was not used: " + why);
      parsed.options->script.clear();
    }
  }
  // The app lives for the page's life: the browser drives its frames after main returns.
  EM_ASM({ performance.mark('drelmoor-main'); });
  webApp = new engine::App(*parsed.options);
  const bool ready = webApp->Init(drelmoor::content::Register);
  EM_ASM({ performance.mark('drelmoor-init'); });
  if (!ready) {
    SayOnPage("the game could not start: " + webApp->error());
    return 1;
  }
  emscripten_set_main_loop(WebFrame, 0, false);
  return 0;
#else
  engine::App app(*parsed.options);
  app.gameVersion(DRELMOOR_VERSION);
  if (!app.Init(drelmoor::content::Register)) {
    std::cerr << "drelmoor: " << app.error() << "\n";
    return app.initStatus();
  }
  return app.Run();
#endif
}
