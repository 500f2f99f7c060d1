/*
 * Records which system types were entered and caches, per type_info object, the filter pair that a
 * lookup resolves to.
 */
#include "framework/reflecter.h"

namespace drelmoor {

// A type in known_ but not in sysTypes_ was entered without filters.
void Reflecter::Enter(const std::type_info& type, std::optional<FilterPair> entry) {
  known_.insert(type);
  if (entry) sysTypes_.emplace(type, std::move(*entry));
}

void Reflecter::CheckKnown(const std::type_info& type) const {
  if (Knows(type)) return;
  throw UnknownSystemTypeException(
      "system type " + TypeName(type) +
      " was handed over through a base pointer before its filters were read; hand it over by "
      "its own type once, or call reflecter.Register<" +
      TypeName(type) + ">()");
}

const FilterPair* Reflecter::EntryOf(const ISystem& system) {
  const std::type_info& type = typeid(system);
  if (auto it = byInfo_.find(&type); it != byInfo_.end()) return it->second;
  CheckKnown(type);
  auto it = sysTypes_.find(type);
  const FilterPair* entry = it == sysTypes_.end() ? nullptr : &it->second;
  // Null is cached too; an unknown type throws earlier, so registering it later still works.
  byInfo_.emplace(&type, entry);
  return entry;
}

}  // namespace drelmoor
