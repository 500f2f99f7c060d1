#pragma once
// The line that marks the depth reached when a run ends (a component of global entity 0), and
// the progress of its reveal, segment by segment.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/component.h"

namespace drelmoor {

struct OverLineUI : IComponent {
  // The line's segments: the children of "OverLine" in child order.
  std::vector<engine::ObjectRef> objs;
  // The last segment, which carries the flag (child 0) and the depth label (child 1).
  engine::ObjectRef last;
  // The depth reached followed by "M"; the HUD keeps it up to date.
  engine::Ref<engine::Text> text;
  // The flag; nothing reads it.
  engine::ObjectRef max;

  // Takes every child of `line` as a segment, in child order, and the flag and label from the
  // last one. A null line, or a last segment without those children, leaves the parts empty.
  void Fill(engine::GameObject* line) {
    objs.clear();
    last = nullptr;
    text = nullptr;
    max = nullptr;
    if (!line) return;
    for (const auto& child : line->children()) objs.emplace_back(child.get());
    if (objs.empty()) return;
    last = objs.back();
    engine::GameObject* end = last.get();
    if (engine::GameObject* flag = end->GetChild(0)) max = flag;
    if (engine::GameObject* label = end->GetChild(1)) text = label->GetComponent<engine::Text>();
  }

  // Hides every segment.
  void Hide() {
    for (engine::ObjectRef& o : objs)
      if (engine::GameObject* segment = o.get()) segment->SetActive(false);
  }
};

// On global entity 0 while the line is being revealed.
struct ShowLine : IComponent {
  // The next segment to show.
  int id = 0;
  // Seconds since the last segment was shown.
  float add = 0.5f;
  // Kept with the reveal; nothing reads it.
  float max = 0.5f;
};

}  // namespace drelmoor
