#pragma once
// Whether a player looks at the game: a window backend with a real video driver. Headless runs
// use the dummy driver or none at all, and skip what only a person could notice (vibrations,
// pages opened in a browser).

namespace engine {

bool RealDisplay();

}  // namespace engine
