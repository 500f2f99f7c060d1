/*
 * Maps resource paths to templates and sprites. Templates are registered in advance and run as
 * factories on each instantiation; sprites are searched for on disk at first use and then shared
 * from a cache. A path with no template or file gives null and is logged once.
 */
#include "engine/core/resources.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace engine {

GameObject* Template::Instantiate(GameObject* parent) const {
  // Must outlive the factory call: the scope ends only after the tree is complete, which is when
  // its behaviours may wake.
  Engine::BuildScope build;
  return factory_(parent);
}

void Resources::RegisterTemplate(const std::string& path, TemplateFactory factory) {
  // Registering a path again destroys the old Template, so pointers LoadTemplate() gave for it end
  // there.
  templates_[path] = std::make_unique<Template>(path, std::move(factory));
}

const Template* Resources::LoadTemplate(const std::string& path) {
  auto it = templates_.find(path);
  if (it != templates_.end()) return it->second.get();
  LogOnce("template:" + path, "missing template \"" + path + "\"");
  return nullptr;
}

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
  const Template* t = LoadTemplate(path);
  return t ? t->Instantiate(parent) : nullptr;
}

std::string Resources::FindAsset(const std::string& path,
                                 std::initializer_list<const char*> extensions) const {
  // Resource paths are names inside assets/, never a way out of it.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return {};
  std::error_code ec;
  for (const char* ext : extensions) {
    std::filesystem::path p = std::filesystem::path(assetsRoot_) / (path + ext);
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
  return Load(path);
}

std::shared_ptr<Sprite> Resources::LoadSpriteLater(const std::string& path) {
  return Load(path);
}

std::shared_ptr<Sprite> Resources::Load(const std::string& path) {
  auto it = sprites_.find(path);
  if (it != sprites_.end()) return it->second;
  std::shared_ptr<Sprite> sprite;
  // For "a" an .svg wins over a .png; "a.png" is tried as a.png.svg and a.png.png before the empty
  // extension finds the file itself.
  const std::string file = FindAsset(path, {".svg", ".png", ""});
  if (file.empty())
    LogOnce("sprite:" + path, "missing sprite \"" + path + "\"");
  else
    sprite = Sprite::FromFile(path, file);
  // A failed load is remembered too, so a missing file costs one look and one log line.
  sprites_[path] = sprite;
  return sprite;
}

void Resources::AddSprite(const std::string& path, std::shared_ptr<Sprite> sprite) {
  // Replaces even a remembered null; holders of an earlier sprite keep theirs.
  sprites_[path] = std::move(sprite);
}

}  // namespace engine
