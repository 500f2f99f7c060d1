#pragma once
// Listing an enumeration by name. The language keeps no names of enumerators, so an enumeration
// E that is to be listed describes itself by specialising EnumNames<E> with
//
//   static <range of std::pair<name, E>> entries();
//
// where a name is anything a std::string can be made from, e.g.
//
//   template <>
//   struct EnumNames<Tool> {
//     static constexpr std::array<std::pair<std::string_view, Tool>, 2> entries() {
//       return {{{"shovel", Tool::shovel}, {"drill", Tool::drill}}};
//     }
//   };

#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace drelmoor {

template <class E>
struct EnumNames;

struct EnumHelper {
  // A new map with every value of T, taken in ascending order of value, by its name → its
  // integer value. Of two entries with the same name the one of the lower value stays.
  template <class T>
  static std::map<std::string, int> GetAllNameAndValue() {
    static_assert(std::is_enum_v<T>, "GetAllNameAndValue lists enumerations");
    std::vector<std::pair<int, std::string>> byValue;
    for (const auto& [name, value] : EnumNames<T>::entries()) {
      byValue.emplace_back(static_cast<int>(value), std::string(name));
    }
    std::stable_sort(byValue.begin(), byValue.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::map<std::string, int> out;
    for (auto& [value, name] : byValue) out.emplace(std::move(name), value);
    return out;
  }
};

}  // namespace drelmoor
