#pragma once
// The tap hint ("Tap left or right to dig!") shown while a run waits for its first tap, during
// the first three runs (a component of global entity 0). The number of runs it has been
// answered in is saved.

#include "engine/core/game_object.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct GradeUI : IComponent {
  // The hint is shown only while `count` is below this.
  static constexpr int kShowRuns = 3;

  engine::ObjectRef grade;
  // The saved count once read; -1 until then.
  int _count = -1;

  // The saved count ("dr_gradecount", 0 when absent), read on first use.
  int count();
  // Keeps `v` and saves it at once.
  void count(int v);

  // The miner has reached the floor of the opening hole: the hint shows while `count` is below
  // kShowRuns.
  void ShowHint();
  // The run's first tap: a showing hint counts one more answered run and hides. True when it
  // was showing.
  bool Answer();
};

// Takes `grade` as set on it. An object left unset leaves that field as `value` has it (a new
// GradeUI when `value` is unset).
class GradeUIAdapter : public CmpAdapter<GradeUI> {
 public:
  engine::ObjectRef grade;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
