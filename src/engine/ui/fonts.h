#pragma once
// The font files labels use and the opened SDL_ttf fonts, shared by every label.
//
// The default face is looked up once: the setting "ui.font" (and "ui.fontBold"), then
// assets/fonts/DejaVuSans.ttf (-Bold.ttf), then the system's DejaVu Sans from fonts-dejavu-core.
// A label naming its own font gives a file under assets/ ("fonts/Name", .ttf or .otf added) or an
// absolute path. A face that cannot be found is logged once; labels using it draw nothing.

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontFace {
  std::string file;       // empty: none found
  bool fakeBold = false;  // no bold file: the regular face is emboldened
};

class Fonts {
 public:
  // The face for `name` ("" for the default one), bold or regular.
  static FontFace Find(const std::string& name, bool bold);
  // The font of `face` at `pixels` (em size in output pixels), with an outline of `outline`
  // pixels when above 0; null when it cannot be opened (logged once).
  static TTF_Font* Open(const FontFace& face, int pixels, int outline);
  // Forgets the faces found so far (tests that change the settings).
  static void Reset();
};

}  // namespace engine
