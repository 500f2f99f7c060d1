// Drelmoor: parses the options, opens the backend, loads scene "Main" and runs the frame loop.

#include <iostream>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/app/app.h"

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
  engine::App app(*parsed.options);
  if (!app.Init(drelmoor::content::Register)) {
    std::cerr << "drelmoor: " << app.error() << "\n";
    return app.initStatus();
  }
  return app.Run();
}
