#pragma once
// A contact sheet of pictures: every picture at its own pixel size on a checker board (so its
// transparent parts and its bounds show), in a grid, with its file name and size under it.
// Pictures that cannot be read get a marked tile and their reason, and the sheet goes on.

#include <string>
#include <vector>

typedef struct SDL_Surface SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace art_sheet {

struct Entry {
  std::string file;                // as given on the command line
  SDL_Surface* picture = nullptr;  // RGBA pixels; null when unreadable
  std::string error;               // why it is unreadable; empty when read
};

// Reads every file (SVG at its declared size, or any image the image library knows). Owns the
// pictures until FreeEntries.
std::vector<Entry> LoadEntries(const std::vector<std::string>& files);
void FreeEntries(std::vector<Entry>& entries);

// The sheet for `entries`, with labels in `font` (none drawn when null). Null only when the
// surface cannot be made (the text says why).
SDL_Surface* ComposeSheet(const std::vector<Entry>& entries, TTF_Font* font, std::string* error);

// Writes `sheet` to `out` as PNG through a temporary file beside it, so a failed write never
// leaves a broken sheet behind in place of an older one.
bool SavePng(SDL_Surface* sheet, const std::string& out, std::string* error);

}  // namespace art_sheet
