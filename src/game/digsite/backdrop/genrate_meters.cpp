#include "game/digsite/backdrop/genrate_meters.h"

#include <string>

#include "engine/ui/text.h"

namespace drelmoor {
namespace {

// Beside the shaft: the x of a long mark and of a short one, and their depth coordinate.
constexpr float kLongX = 3.35f;
constexpr float kShortX = 3.2217498f;
constexpr float kZ = -1;
// Tick scales, in hundredths of a unit: long and short lengths, and the thickness.
constexpr float kLongTick = 90;
constexpr float kShortTick = 45;
constexpr float kTickHeight = 90;

}  // namespace

void GenrateMeters::Execute() {
  const EntityPtr& g = global();
  MeterMarks& marks = g->Need<MeterMarks>();
  if (!marks.prefab) return;
  const float size = g->Need<Grounds>().size;
  bool isLong = true;
  for (int m = g->Need<FirstDigging>().depth; m > 0; m -= 2) {
    engine::GameObject* mark = marks.prefab->Instantiate();
    if (!mark) return;
    mark->position({isLong ? kLongX : kShortX, size * float(-m) * 0.5f, kZ});
    if (engine::GameObject* label = mark->GetChild(0)) {
      label->SetActive(isLong);
      if (auto* text = label->GetComponentInChildren<engine::Text>(true))
        text->text = std::to_string(m) + "m";
    }
    if (engine::GameObject* tick = mark->GetChild(1))
      tick->localScale({isLong ? kLongTick : kShortTick, kTickHeight, 1});
    marks.marks.emplace_back(mark);
    isLong = !isLong;
  }
}

}  // namespace drelmoor
