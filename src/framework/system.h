#pragma once
// Systems: one-shot commands and per-frame update systems, and the bases game systems derive
// from. A system type states its filters as nested records named by a `Filters` typedef (see
// filter.h); the world evaluates them immediately before every execution and hands the results
// over through `entities()` and `global()`.

#include <utility>

#include "framework/entity.h"

namespace drelmoor {

class World;

class ISystem {
 public:
  virtual ~ISystem() = default;
  // The world that runs the system; set when it is registered or queued.
  virtual World* world() const = 0;
  virtual void world(World* w) = 0;
  // Entities that satisfied the component filter at its last evaluation (empty before that).
  virtual const EntityList& entities() const = 0;
  virtual EntityList& entities() = 0;
  virtual void entities(EntityList list) = 0;
  // The global entity that satisfied the global filter at its last evaluation (null before
  // that, or when none matched).
  virtual const EntityPtr& global() const = 0;
  virtual void global(EntityPtr entity) = 0;
};

// A one-shot command: each queued instance runs once (or is dropped when its filters fail).
class ICommandSystem : public ISystem {
 public:
  virtual void Execute() = 0;
};

// A per-frame system; `tick` is the frame time in seconds.
class IUpdateSystem : public ISystem {
 public:
  virtual void update(float tick) = 0;
};

// Keeps the three values as plain fields behind the accessors.
template <class Interface>
class SystemFields : public Interface {
 public:
  World* world() const override { return world_; }
  void world(World* w) override { world_ = w; }
  const EntityList& entities() const override { return entities_; }
  EntityList& entities() override { return entities_; }
  void entities(EntityList list) override { entities_ = std::move(list); }
  const EntityPtr& global() const override { return global_; }
  void global(EntityPtr entity) override { global_ = std::move(entity); }

 private:
  World* world_ = nullptr;
  EntityList entities_;
  EntityPtr global_;
};

// Start-up commands that the game entry queues once.
class AwakeSystem : public SystemFields<ICommandSystem> {};
// Every other one-shot game command.
class CommondSystem : public SystemFields<ICommandSystem> {};
// A command base of the framework that the game does not use.
class CmdSystem : public SystemFields<ICommandSystem> {};
// Every per-frame system.
class UpdateSystem : public SystemFields<IUpdateSystem> {};

}  // namespace drelmoor
