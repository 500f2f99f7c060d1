#pragma once
// The kinds of skins. Their value names form the saved keys of the worn skins
// ("dr_currPlayerSkin", "dr_currDrillSkin").

#include <string_view>

namespace drelmoor {

enum class Type : int { Player = 0, Drill = 1 };

constexpr std::string_view TypeName(Type type) {
  return type == Type::Player ? "Player" : "Drill";
}

}  // namespace drelmoor
