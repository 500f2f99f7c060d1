/*
 * Counts over all runs how often the tap hint was answered and stops showing it once that number
 * reaches kShowRuns. ShowHint and Answer work as a pair: Answer counts only a hint that is still
 * active, so later taps in the same run change nothing.
 */
#include "game/run/start/grade_ui.h"

#include <memory>

#include "engine/core/math.h"
#include "engine/platform/store.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/saved_ints.h"
#include "game/setup/progress/saved_store.h"

namespace drelmoor {

int GradeUI::count() {
  if (_count == -1) {
    SavedInts in(SavedStore());
    _count = in.Read(Keys::Gradecount(), Keys::kGradecountDefault, 0);
    in.Report();
  }
  return _count;
}

void GradeUI::count(int v) {
  _count = v;
  if (engine::Store* store = SavedStore()) store->SetInt(Keys::Gradecount(), v);
}

void GradeUI::ShowHint() {
  engine::GameObject* hint = grade.get();
  if (hint && count() < kShowRuns) hint->SetActive(true);
}

bool GradeUI::Answer() {
  engine::GameObject* hint = grade.get();
  if (!hint || !hint->activeSelf()) return false;
  // Saturating, so a count at the largest int stays there instead of overflowing.
  count(engine::SaturatingAdd(count(), 1));
  hint->SetActive(false);
  return true;
}

void GradeUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<GradeUI>();
  if (grade) value->grade = grade;
  CmpAdapter<GradeUI>::Add(entity);
}

}  // namespace drelmoor
