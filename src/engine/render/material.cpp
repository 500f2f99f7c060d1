/*
 * Stores a material's parameters in a flat list keyed by id and kind, and keeps the process-wide
 * tables of property ids and shader drawers. Access by name first turns the name into an id and
 * then takes the same path as access by id. Reads fall back to the caller's default and add no
 * property.
 */
#include "engine/render/material.h"

#include <unordered_map>

namespace engine {
namespace {
std::map<std::string, Material::Drawer>& Drawers() {
  static std::map<std::string, Material::Drawer> drawers;
  return drawers;
}
}  // namespace

Material::PropertyId Material::PropertyToID(const std::string& name) {
  static std::unordered_map<std::string, PropertyId> ids;
  // The size is taken before the insertion, so new names get 0, 1, 2 and so on; a known name keeps
  // its id.
  auto [it, added] = ids.try_emplace(name, PropertyId(ids.size()));
  return it->second;
}

Material::Property& Material::Slot(PropertyId id, Kind kind) {
  for (Property& p : properties_)
    if (p.id == id && p.kind == kind) return p;
  // Adding may move the list, so the returned reference holds only until the next new property.
  return properties_.emplace_back(Property{id, kind});
}

const Material::Property* Material::Find(PropertyId id, Kind kind) const {
  for (const Property& p : properties_)
    if (p.id == id && p.kind == kind) return &p;
  return nullptr;
}

float Material::GetFloat(PropertyId id, float def) const {
  const Property* p = Find(id, Kind::Float);
  return p ? p->value.x : def;
}
int Material::GetInt(PropertyId id, int def) const {
  const Property* p = Find(id, Kind::Int);
  return p ? p->integer : def;
}
Vec4 Material::GetVector(PropertyId id, Vec4 def) const {
  const Property* p = Find(id, Kind::Vector);
  return p ? p->value : def;
}
// Any kind counts: after only SetInt this is true, yet GetFloat still returns its default.
bool Material::HasProperty(PropertyId id) const {
  for (const Property& p : properties_)
    if (p.id == id) return true;
  return false;
}

float Material::GetFloat(const std::string& n, float def) const {
  return GetFloat(PropertyToID(n), def);
}
int Material::GetInt(const std::string& n, int def) const {
  return GetInt(PropertyToID(n), def);
}
Vec4 Material::GetVector(const std::string& n, Vec4 def) const {
  return GetVector(PropertyToID(n), def);
}
bool Material::HasProperty(const std::string& n) const {
  return HasProperty(PropertyToID(n));
}

void Material::RegisterDrawer(const std::string& shader, Drawer drawer) {
  Drawers()[shader] = std::move(drawer);
}

const Material::Drawer* Material::FindDrawer(const std::string& shader) {
  auto it = Drawers().find(shader);
  // Map entries stay put, so the pointer survives later registrations; registering the same shader
  // again replaces the drawer behind it.
  return it == Drawers().end() ? nullptr : &it->second;
}

}  // namespace engine
