#pragma once
// Filter declarations. A system type nests its filter records and names them in a `Filters`
// typedef, in declaration order:
//
//   class WaitSystem : public UpdateSystem {
//    public:
//     struct CF : IFilteComponent<Wait> {};                 // required on entities
//     struct GF : IFilteGlobal<Grounds, DefaultGlobal> {};  // required on the global entity
//     using Filters = FilterSet<CF, GF>;
//     void update(float tick) override;
//   };
//
// The registry entry of a system (Reflecter) follows from that list: no `Filters` typedef (or an
// empty one) gives no entry; otherwise both slots start absent and each record in order fills the
// slot of its kind, a later record of one kind replacing the earlier. A record marked with both
// markers counts as a global filter whose types are all the types it lists. Records without a
// marker are allowed and fill nothing, so a system whose records are all of that kind never
// runs. Listing anything but a component type in a marker does not compile.

#include <array>
#include <optional>
#include <type_traits>
#include <vector>

#include "framework/component.h"
#include "framework/system.h"
#include "framework/type_mask.h"

namespace drelmoor {

struct FilteComponentTag {};
struct FilteGlobalTag {};

template <class... Cs>
struct IFilteComponent : FilteComponentTag {
  static_assert((Component<Cs> && ...), "IFilteComponent lists component types only");
};

template <class... Cs>
struct IFilteGlobal : FilteGlobalTag {
  static_assert((Component<Cs> && ...), "IFilteGlobal lists component types only");
};

// The component types of one filter, with the compiled form used to test entities.
class FilterList {
 public:
  FilterList() = default;
  explicit FilterList(std::vector<ComponentType> types)
      : types_(std::move(types)), query_(types_) {}
  const std::vector<ComponentType>& types() const { return types_; }
  const TypeQuery& query() const { return query_; }

 private:
  std::vector<ComponentType> types_;
  TypeQuery query_;
};

// Indices into a FilterPair.
inline constexpr int kEntitySlot = 0;
inline constexpr int kGlobalSlot = 1;

// Slot kEntitySlot: the component filter; slot kGlobalSlot: the global filter. An absent slot
// differs from a present, empty one (which matches everything).
using FilterPair = std::array<std::optional<FilterList>, 2>;

namespace filter_detail {

template <class... Cs>
void AppendComponentTypes(const IFilteComponent<Cs...>*, std::vector<ComponentType>& out) {
  (out.push_back(ComponentType::Of<Cs>()), ...);
}
template <class... Cs>
void AppendGlobalTypes(const IFilteGlobal<Cs...>*, std::vector<ComponentType>& out) {
  (out.push_back(ComponentType::Of<Cs>()), ...);
}

template <class R>
void Apply(FilterPair& pair) {
  constexpr bool global = std::is_base_of_v<FilteGlobalTag, R>;
  constexpr bool component = std::is_base_of_v<FilteComponentTag, R>;
  const R* record = nullptr;
  std::vector<ComponentType> types;
  if constexpr (component) AppendComponentTypes(record, types);
  if constexpr (global) AppendGlobalTypes(record, types);
  if constexpr (global)
    pair[kGlobalSlot] = FilterList(std::move(types));
  else if constexpr (component)
    pair[kEntitySlot] = FilterList(std::move(types));
}

}  // namespace filter_detail

// The filter records of a system type, in declaration order.
template <class... Records>
struct FilterSet {
  static_assert(((std::is_class_v<Records> && !Component<Records> &&
                  !std::is_base_of_v<ISystem, Records>)&&...),
                "FilterSet lists the system's nested filter records (IFilteComponent<...> or "
                "IFilteGlobal<...>), not components or systems");

  // The registry entry these records give; none for an empty list.
  static std::optional<FilterPair> Entry() {
    if constexpr (sizeof...(Records) == 0) {
      return std::nullopt;
    } else {
      FilterPair pair;
      (filter_detail::Apply<Records>(pair), ...);
      return pair;
    }
  }
};

template <class T>
struct IsFilterSet : std::false_type {};
template <class... Rs>
struct IsFilterSet<FilterSet<Rs...>> : std::true_type {};

// The registry entry of system type `Sys`.
template <class Sys>
std::optional<FilterPair> FilterEntryOf() {
  if constexpr (requires { typename Sys::Filters; }) {
    static_assert(IsFilterSet<typename Sys::Filters>::value,
                  "a system's `Filters` must be a FilterSet<...> of its filter records");
    return Sys::Filters::Entry();
  } else {
    return std::nullopt;
  }
}

}  // namespace drelmoor
