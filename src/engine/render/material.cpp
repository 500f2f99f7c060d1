#include "engine/render/material.h"

namespace engine {
namespace {
std::map<std::string, Material::Drawer>& Drawers() {
  static std::map<std::string, Material::Drawer> drawers;
  return drawers;
}
template <class M, class V>
V Lookup(const M& m, const std::string& k, V def) {
  auto it = m.find(k);
  return it == m.end() ? def : it->second;
}
}  // namespace

float Material::GetFloat(const std::string& n, float def) const {
  return Lookup(floats_, n, def);
}
int Material::GetInt(const std::string& n, int def) const {
  return Lookup(ints_, n, def);
}
Vec4 Material::GetVector(const std::string& n, Vec4 def) const {
  return Lookup(vectors_, n, def);
}

bool Material::HasProperty(const std::string& n) const {
  return floats_.count(n) || ints_.count(n) || vectors_.count(n);
}

void Material::RegisterDrawer(const std::string& shader, Drawer drawer) {
  Drawers()[shader] = std::move(drawer);
}

const Material::Drawer* Material::FindDrawer(const std::string& shader) {
  auto it = Drawers().find(shader);
  return it == Drawers().end() ? nullptr : &it->second;
}

}  // namespace engine
