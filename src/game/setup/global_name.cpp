#include "game/setup/global_name.h"

#include "framework/world.h"

namespace drelmoor::WorldEx {

EntityPtr GetGlobal(const World& world, GlobalName name) {
  return world.GetGlobal(static_cast<int>(name));
}

std::string ToGoldStr(int gold) {
  // Widened first, so the most negative int has a magnitude too.
  const long long value = gold;
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return std::string("$") + (value < 0 ? "-" : "") + grouped;
}

}  // namespace drelmoor::WorldEx
