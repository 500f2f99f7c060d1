#pragma once
// Components: the plain records that entities carry, and their type keys.
//
// A component type is keyed by its exact type. `ComponentType` is that key: a small dense number
// handed out the first time a type is seen (by `Of<T>()` or by the dynamic type of an instance),
// so entities can keep a bitset of what they carry and filters test it cheaply.

#include <compare>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace drelmoor {

// Marker base of every component. It is polymorphic so that a component handed over through a
// base pointer is still keyed by its concrete type.
struct IComponent {
  virtual ~IComponent() = default;
};

// Carried by global entity 0 from the world's construction on; filters use it to address it.
struct DefaultGlobal : IComponent {};

template <class T>
concept Component = std::is_base_of_v<IComponent, T>;

class ComponentType {
 public:
  template <Component T>
  static ComponentType Of() {
    static const ComponentType type = Register(typeid(T));
    return type;
  }
  // The key of the concrete type of `component`.
  static ComponentType Of(const IComponent& component) { return Register(typeid(component)); }

  uint32_t index() const { return index_; }
  const std::type_info& info() const;
  std::type_index typeIndex() const { return std::type_index(info()); }
  // Readable type name for messages ("drelmoor::Wait").
  std::string name() const;

  friend bool operator==(ComponentType, ComponentType) = default;
  friend auto operator<=>(ComponentType, ComponentType) = default;

 private:
  explicit ComponentType(uint32_t index) : index_(index) {}
  static ComponentType Register(const std::type_info& info);
  uint32_t index_;
};

// Readable name of any type, for messages.
std::string TypeName(const std::type_info& info);

}  // namespace drelmoor
