#pragma once
// Writes pixels as a PNG file with fast compression: screenshots are test artefacts and bug
// report attachments, written often and looked at once, so speed beats a smaller file. Bands of
// rows are packed side by side on a few threads.

#include <string>

struct SDL_Surface;

namespace engine {

// Writes `rgba` (SDL_PIXELFORMAT_RGBA32) to `file`; false with the reason in `error` otherwise.
// A file that could not be written whole is removed.
bool WritePng(const SDL_Surface* rgba, const std::string& file, std::string& error);

}  // namespace engine
