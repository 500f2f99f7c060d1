#pragma once
// The failures the framework raises. A failure inside a system leaves `World::Update` at once;
// the next frame runs normally.

#include <exception>
#include <stdexcept>
#include <string>

namespace drelmoor {

// A key added twice: a second component of one type on an entity, or two scene objects with the
// same name in one `GObjectRef`. The first entry stays in place.
class DuplicateKeyException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `Entity::Need<T>()` of a component the entity does not carry (a filter's guarantee that no
// longer holds because something removed the component during the pass).
class MissingComponentException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A system handed to the world only through a base pointer, so its filters were never read.
class UnknownSystemTypeException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A scene-entity template that cannot be loaded (missing path, or no `SceneEntity` on its root).
class NotFoundEntitiyPrefabException : public std::runtime_error {
 public:
  NotFoundEntitiyPrefabException() : std::runtime_error("scene entity template not found") {}
  explicit NotFoundEntitiyPrefabException(const std::string& message)
      : std::runtime_error(message) {}
  NotFoundEntitiyPrefabException(const std::string& message, std::exception_ptr inner)
      : std::runtime_error(message), inner_(std::move(inner)) {}
  // The failure that caused this one, if any.
  const std::exception_ptr& inner() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

}  // namespace drelmoor
