#pragma once
// The resource registry: templates by path (factories the content layer registers), sprites and
// other files by path under assets/. A missing resource gives an empty result and one log line.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/game_object.h"

namespace engine {

class Sprite;

// A template: builds a fresh object tree under `parent` (null: a scene root) and returns its root.
using TemplateFactory = std::function<GameObject*(GameObject* parent)>;

class Template {
 public:
  Template(std::string path, TemplateFactory factory)
      : path_(std::move(path)), factory_(std::move(factory)) {}
  const std::string& path() const { return path_; }
  // Builds a copy; its behaviours are woken once the whole tree is built.
  GameObject* Instantiate(GameObject* parent = nullptr) const;

 private:
  std::string path_;
  TemplateFactory factory_;
};

class Resources {
 public:
  void RegisterTemplate(const std::string& path, TemplateFactory factory);
  // The template at `path`, or null (logged once) when none is registered.
  const Template* LoadTemplate(const std::string& path);
  // Instantiates the template at `path`; null when it is missing.
  GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);

  // The folder that holds Texture/, Audios/, fonts and settings.
  void assetsRoot(std::string dir) { assetsRoot_ = std::move(dir); }
  const std::string& assetsRoot() const { return assetsRoot_; }
  // Full path of the first existing file `path` + one of `extensions` under the assets root, or
  // an empty string.
  std::string FindAsset(const std::string& path,
                        std::initializer_list<const char*> extensions) const;
  // A sprite by path ("Texture/..."), from an .svg or .png file; cached; null (logged once) when
  // the file is missing or unreadable.
  std::shared_ptr<Sprite> LoadSprite(const std::string& path);
  // The same: every picture from a file decodes when it is first drawn, so one that never shows
  // (a skin not worn) costs only its header. Kept for the callers that say so.
  std::shared_ptr<Sprite> LoadSpriteLater(const std::string& path);
  // Registers a sprite made in code under `path` (solid shapes, tests).
  void AddSprite(const std::string& path, std::shared_ptr<Sprite> sprite);

 private:
  std::string assetsRoot_ = "assets";
  std::map<std::string, std::unique_ptr<Template>> templates_;
  std::shared_ptr<Sprite> Load(const std::string& path);
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
