#pragma once
// The filter registry: for every system type the world has been handed, the pair of filter
// lists its nested records declare (filter.h). Types are entered the first time a templated
// world operation sees them, which gives the same entries as a scan of every system type; an
// instance handed over only through a base pointer must have had its concrete type entered
// before (`Register<T>()`), or the world refuses it with UnknownSystemTypeException.

#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "framework/filter.h"
#include "framework/system.h"

namespace drelmoor {

class Reflecter {
 public:
  static constexpr int EntityID = kEntitySlot;
  static constexpr int GlobalID = kGlobalSlot;

  // Enters system type `Sys` (idempotent). Abstract types are skipped: only concrete types run.
  template <class Sys>
  void Register() {
    static_assert(std::is_base_of_v<ISystem, Sys>, "only system types have filters");
    if constexpr (!std::is_abstract_v<Sys>) {
      if (!known_.count(typeid(Sys))) Enter(typeid(Sys), FilterEntryOf<Sys>());
    }
  }
  bool Knows(const std::type_info& type) const { return known_.count(type) != 0; }
  // Throws UnknownSystemTypeException unless `type` was entered.
  void CheckKnown(const std::type_info& type) const;

  // The entry of the concrete type of `system`: null when that type declares no filters.
  // Throws UnknownSystemTypeException for a type that was never entered.
  const FilterPair* EntryOf(const ISystem& system);

  // Every entered type that declares filters, with its pair.
  const std::unordered_map<std::type_index, FilterPair>& sysTypes() const { return sysTypes_; }

 private:
  void Enter(const std::type_info& type, std::optional<FilterPair> entry);

  std::unordered_map<std::type_index, FilterPair> sysTypes_;
  std::unordered_set<std::type_index> known_;
  // Per type_info object, the entry (null: none), so the lookup before each run is one pointer
  // hash. Entries are never erased, so the pointers stay valid.
  std::unordered_map<const std::type_info*, const FilterPair*> byInfo_;
};

}  // namespace drelmoor
