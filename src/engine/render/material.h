#pragma once
// A material: a shader name, named float/int/vector parameters and a main texture. Shaders other
// than the plain sprite are drawn by a registered drawer that builds geometry from the
// parameters (SDL_RenderGeometry), so every SDL renderer, the software one included, draws them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Sprite;
class SpriteRenderer;
struct RenderContext;

class Material {
 public:
  explicit Material(std::string shader = "Sprite") : shader_(std::move(shader)) {}
  const std::string& shader() const { return shader_; }

  // A property's name as a number, the same for every material: code that sets or reads
  // properties every frame (per ground cell) finds the id once and keeps it.
  using PropertyId = int;
  static PropertyId PropertyToID(const std::string& name);

  void SetFloat(PropertyId id, float v) { Slot(id, Kind::Float).value.x = v; }
  void SetInt(PropertyId id, int v) { Slot(id, Kind::Int).integer = v; }
  void SetVector(PropertyId id, Vec4 v) { Slot(id, Kind::Vector).value = v; }
  float GetFloat(PropertyId id, float def = 0) const;
  int GetInt(PropertyId id, int def = 0) const;
  Vec4 GetVector(PropertyId id, Vec4 def = {}) const;
  bool HasProperty(PropertyId id) const;

  void SetFloat(const std::string& name, float v) { SetFloat(PropertyToID(name), v); }
  void SetInt(const std::string& name, int v) { SetInt(PropertyToID(name), v); }
  void SetVector(const std::string& name, Vec4 v) { SetVector(PropertyToID(name), v); }
  float GetFloat(const std::string& name, float def = 0) const;
  int GetInt(const std::string& name, int def = 0) const;
  Vec4 GetVector(const std::string& name, Vec4 def = {}) const;
  bool HasProperty(const std::string& name) const;

  std::shared_ptr<Sprite> mainTexture;
  Color color;

  // Draws `renderer` with this material; false when no drawer is registered for the shader.
  using Drawer = std::function<void(RenderContext&, const SpriteRenderer&, const Material&)>;
  static void RegisterDrawer(const std::string& shader, Drawer drawer);
  static const Drawer* FindDrawer(const std::string& shader);

 private:
  enum class Kind : uint8_t { Float, Int, Vector };
  struct Property {
    PropertyId id;
    Kind kind;
    int integer = 0;
    Vec4 value{};
  };
  // The property of `id` and `kind`, added when missing.
  Property& Slot(PropertyId id, Kind kind);
  const Property* Find(PropertyId id, Kind kind) const;

  std::string shader_;
  // A handful per material: a flat list beats any map.
  std::vector<Property> properties_;
};

}  // namespace engine
