#pragma once
// The grade bubble of the power meter (a component of global entity 0): the word of praise in a
// bubble beside the dial, and the dial face, which shows the band the needle stopped in. The
// static tables hold one entry per meter band, 0 (the ends of the swing) to 3 (upright).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct BoubleUI : IComponent {
  static constexpr int kBands = 4;

  // The bubble: shown from the press of the start button until the energy bar has filled.
  engine::ObjectRef parent;
  // The grade word inside it.
  engine::Ref<engine::Text> txt;
  // The dial face.
  engine::Ref<engine::SpriteRenderer> rotateBG;

  // Upper bound of the reading of each band (each bound belongs to the band above it).
  static inline const std::vector<float> lv{0.69f, 0.83f, 0.95f, 1.0f};
  // Bonus depth of the opening hole, in metres.
  static constexpr std::array<int, kBands> dpth{2, 5, 6, 11};
  // Vibration, in milliseconds.
  static constexpr std::array<int64_t, kBands> vibTime{30, 60, 120, 200};
  static inline const std::array<std::string, kBands> dilog{"ok!", "great!", "perfect!",
                                                            "amazing!"};
  // Colour of the word, "#rrggbb".
  static inline const std::array<std::string, kBands> colors{"#009a44", "#1c78df", "#fe612b",
                                                             "#df1a49"};

  // The band of reading `r` (1 with the needle upright, 0 at either end of its swing). A reading
  // of 1 or more (the needle stopped before it left its upright start) is the top band; one below
  // 0, or not a number, the lowest.
  static int Band(float r);
  // The share of the energy bar that band `b` adds.
  static float EnergyAdd(int b) { return b * 0.05f + 0.1f; }
  // The dial picture: "Texture/Clock-dial{arg}"; 1 before the press, band + 2 after it.
  static std::string DialPath(int arg);
  // Shows dial picture `arg` on `rotateBG` (a missing picture shows nothing).
  void dial(int arg) const;
};

// Fills BoubleUI from the scene objects set on it: `parent` itself, the text label on `txt`, the
// sprite renderer on `rotateBG`. An object left unset leaves that field as `value` has it (a new
// BoubleUI when `value` is unset).
class BoubleUIAdp : public CmpAdapter<BoubleUI> {
 public:
  engine::ObjectRef parent;
  engine::ObjectRef txt;
  engine::ObjectRef rotateBG;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
