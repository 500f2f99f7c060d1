#pragma once
// A material: a shader name, named float/int/vector parameters and a main texture. Shaders other
// than the plain sprite are drawn by a registered drawer that builds geometry from the
// parameters (SDL_RenderGeometry), so every SDL renderer, the software one included, draws them.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Sprite;
class SpriteRenderer;
struct RenderContext;

class Material {
 public:
  explicit Material(std::string shader = "Sprite") : shader_(std::move(shader)) {}
  const std::string& shader() const { return shader_; }

  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  void SetInt(const std::string& name, int v) { ints_[name] = v; }
  void SetVector(const std::string& name, Vec4 v) { vectors_[name] = v; }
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
  std::string shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  std::map<std::string, Vec4> vectors_;
};

}  // namespace engine
