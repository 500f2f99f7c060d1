// art_sheet OUT.png FILE...
//
// Renders the given pictures (SVG at their declared size, or PNG) into one labelled contact
// sheet, to look at the game's art side by side. A file that cannot be read is named on stderr
// and marked on the sheet; the others are still drawn. The exit status is 0 when the sheet was
// written with at least one picture on it, 1 when it could not be written or no file could be
// read, 2 for a wrong command line.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/fonts.h"
#include "sheet.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: art_sheet OUT.png FILE...\n");
    return 2;
  }
  const std::string out = argv[1];
  std::vector<std::string> files(argv + 2, argv + argc);

  std::vector<art_sheet::Entry> entries = art_sheet::LoadEntries(files);
  int drawn = 0;
  for (const art_sheet::Entry& e : entries) {
    if (e.picture)
      ++drawn;
    else
      std::fprintf(stderr, "art_sheet: cannot read %s: %s\n", e.file.c_str(), e.error.c_str());
  }

  // The labels use the game's own face, found the way the engine finds it.
  TTF_Font* font = engine::Fonts::Open(engine::Fonts::Find("", false), 15, 0);
  if (!font)
    std::fprintf(stderr, "art_sheet: no DejaVu Sans font found; the sheet has no labels\n");

  std::string error;
  SDL_Surface* sheet = art_sheet::ComposeSheet(entries, font, &error);
  art_sheet::FreeEntries(entries);
  if (!sheet || !art_sheet::SavePng(sheet, out, &error)) {
    if (sheet) SDL_FreeSurface(sheet);
    std::fprintf(stderr, "art_sheet: %s\n", error.c_str());
    return 1;
  }
  SDL_FreeSurface(sheet);
  std::printf("art_sheet: %s: %d of %zu pictures\n", out.c_str(), drawn, files.size());
  if (drawn == 0) {
    std::fprintf(stderr, "art_sheet: none of the files could be read\n");
    return 1;
  }
  return 0;
}
