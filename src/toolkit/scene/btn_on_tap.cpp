#include "toolkit/scene/btn_on_tap.h"

namespace drelmoor {

void BtnOnTap::OnPointerDown(const engine::PointerEvent&) {
  if (!onClick) return;
  // A copy: the callback may replace onClick while it runs.
  const std::function<void()> call = onClick;
  call();
}

}  // namespace drelmoor
