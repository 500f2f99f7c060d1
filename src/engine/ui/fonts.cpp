/*
 * Turns a font name and weight into a file, then that file with a size and outline into an opened
 * SDL_ttf font. Find does the first step and Open the second, each remembering its answers,
 * failures included, in one cache shared by the whole process. The cache owns the fonts, so
 * callers borrow what Open returns and must not close it.
 */
#include "engine/ui/fonts.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct Cache {
  std::map<std::pair<std::string, bool>, FontFace> faces;
  std::map<std::tuple<std::string, int, int, bool>, TTF_Font*> fonts;
  // Fonts are closed while SDL_ttf is still running, so TTF_Quit has to come last.
  ~Cache() {
    for (auto& [key, f] : fonts)
      if (f) TTF_CloseFont(f);
    if (TTF_WasInit()) TTF_Quit();
  }
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  // With the error code passed in, a path that cannot be examined counts as no file instead of
  // throwing.
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string FirstFile(std::initializer_list<std::string> candidates) {
  for (const std::string& c : candidates)
    if (IsFile(c)) return c;
  return {};
}

FontFace FindDefault(bool bold) {
  const char* stem = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  std::string setting, assets;
  // Without an engine both strings stay empty, IsFile turns them down, and the search goes on to
  // the system folders.
  if (Engine::Exists()) {
    setting = Engine::Get().settings().GetString(bold ? "ui.fontBold" : "ui.font");
    assets = Engine::Get().resources().assetsRoot() + "/fonts/" + stem;
  }
  const std::string file =
      FirstFile({setting, assets, std::string("/usr/share/fonts/truetype/dejavu/") + stem,
                 std::string("/usr/share/fonts/TTF/") + stem,
                 std::string("/usr/share/fonts/dejavu/") + stem});
  return {file, false};
}

FontFace FindNamed(const std::string& name) {
  std::string file;
  if (Engine::Exists()) file = Engine::Get().resources().FindAsset(name, {".ttf", ".otf", ""});
  if (file.empty() && !name.empty() && name.front() == '/' && IsFile(name)) file = name;
  return {file, false};
}

}  // namespace

FontFace Fonts::Find(const std::string& name, bool bold) {
  Cache& cache = TheCache();
  const auto key = std::make_pair(name, bold);
  auto it = cache.faces.find(key);
  if (it != cache.faces.end()) return it->second;

  FontFace face;
  if (name.empty()) {
    face = FindDefault(bold);
    if (face.file.empty() && bold) {
      face = FindDefault(false);
      face.fakeBold = !face.file.empty();
    }
    if (face.file.empty())
      LogOnce("font:default",
              "no font for labels: set \"ui.font\", put DejaVuSans.ttf in assets/fonts or install "
              "fonts-dejavu-core; labels draw nothing");
  } else {
    face = FindNamed(name);
    if (face.file.empty())
      LogOnce("font:" + name, "missing font \"" + name + "\"; labels using it draw nothing");
  }
  // An empty face is kept too, so a missing font is not searched for again until Reset.
  cache.faces[key] = face;
  return face;
}

TTF_Font* Fonts::Open(const FontFace& face, int pixels, int outline) {
  if (face.file.empty() || pixels < 1) return nullptr;
  Cache& cache = TheCache();
  // fakeBold is part of the key because the style is set on the font itself: a regular and an
  // emboldened label sharing one file at 24 pixels need two fonts.
  const auto key = std::make_tuple(face.file, pixels, outline, face.fakeBold);
  auto it = cache.fonts.find(key);
  if (it != cache.fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    LogOnce("font:init", std::string("cannot start SDL_ttf: ") + TTF_GetError());
    cache.fonts[key] = nullptr;
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont(face.file.c_str(), pixels);
  if (!f) {
    LogOnce("font:open:" + face.file,
            "cannot open font " + face.file + ": " + TTF_GetError() + "; labels draw nothing");
  } else {
    if (outline > 0) TTF_SetFontOutline(f, outline);
    if (face.fakeBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  }
  cache.fonts[key] = f;
  return f;
}

void Fonts::Reset() {
  // Opened fonts stay, so pointers already given out by Open remain valid.
  TheCache().faces.clear();
}

}  // namespace engine
