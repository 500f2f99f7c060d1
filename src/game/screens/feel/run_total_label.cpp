#include "game/screens/feel/run_total_label.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/runner.h"
#include "game/screens/feel/feel.h"
#include "game/setup/global_name.h"

namespace drelmoor {
namespace {

engine::Text* TextIn(engine::GameObject* o) {
  if (auto* t = o->GetComponent<engine::Text>()) return t;
  for (const auto& child : o->children())
    if (auto* t = child->GetComponent<engine::Text>()) return t;
  return nullptr;
}

}  // namespace

void RunTotalLabel::Start() {
  on_ = FeelOn();
  if (!on_) gameObject()->SetActive(false);
}

void RunTotalLabel::LateUpdate(float dt) {
  EntityPtr g = Runner::world ? Runner::world->GetGlobal(0) : nullptr;
  auto total = g ? g->Get<RunTotal>() : nullptr;
  if (!on_ || !total) return;
  if (total->gold != shown_) {
    // A new run starts from nothing without a pop; every landing label pops the total.
    if (shown_ >= 0 && total->gold > shown_) pop_ = 0;
    shown_ = total->gold;
    // Appended, not "+" + temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on that form.
    if (engine::Text* text = TextIn(gameObject()))
      text->text = std::string("+").append(WorldEx::ToGoldStr(shown_));
  }
  if (pop_ < kPopTime) {
    pop_ += dt;
    const float s = pop_ < kPopTime ? 1 + kPopGrowth * std::sin(3.14159265f * pop_ / kPopTime) : 1;
    gameObject()->localScale({s, s, 1});
  }
}

}  // namespace drelmoor
