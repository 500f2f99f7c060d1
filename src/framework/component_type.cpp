/*
 * Hands out component type numbers from one process-wide registry and turns them back into type
 * information and readable names. A mutex guards both tables, so types may be registered from
 * several threads.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "framework/component.h"

namespace drelmoor {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<std::type_index, uint32_t> byType;
  std::vector<const std::type_info*> infos;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

ComponentType ComponentType::Register(const std::type_info& info) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // The number is the type's position in infos: the first type gets 0, the next 1. A known type
  // keeps its number.
  auto [it, added] = r.byType.try_emplace(std::type_index(info), uint32_t(r.infos.size()));
  if (added) r.infos.push_back(&info);
  return ComponentType(it->second);
}

const std::type_info& ComponentType::info() const {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return *r.infos[index_];
}

std::string ComponentType::name() const {
  return TypeName(info());
}

std::string TypeName(const std::type_info& info) {
  int status = 0;
  // The demangled text is allocated with malloc, hence std::free; if demangling fails, the raw
  // name is returned.
  std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(info.name());
}

}  // namespace drelmoor
