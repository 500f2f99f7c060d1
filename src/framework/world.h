#pragma once
// The world: the store of live entities, the list of global entities, the per-frame systems in
// registration order and the queue of one-shot commands.
//
// One frame (`Update`): the command queue is drained first (each command runs only if its
// filters hold when it reaches the head, otherwise it is dropped; commands queued meanwhile run
// in the same drain), then every update system runs in registration order if its filters hold.
// Filters are evaluated immediately before every single execution. A failure thrown by a system
// is not caught here: it leaves `Update` at once, the failing command is lost, the commands
// behind it stay queued and the update systems after it are skipped for this frame.

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/entity.h"
#include "framework/reflecter.h"
#include "framework/system.h"

namespace drelmoor {

class World final {
 public:
  // Creates entity 0 carrying DefaultGlobal and makes it global 0.
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- entity store ---

  // A new entity with the next id (ids start at 0 and are never reused).
  EntityPtr AddEntity();
  // The live entity with `id`, or null.
  EntityPtr GetEntity(uint32_t id) const;
  bool HasEntity(uint32_t id) const;
  // Takes the entity out of the world (an absent id is ignored; `globals` is not touched). The
  // object stays valid, with its components, for everyone who still holds it.
  void RemoveEntity(const Entity& entity);
  // Brings an entity that RemoveEntity took out of this world back in, under its own id and with
  // the components it carries now; filters list it in its place by id again. Nothing happens
  // when it is live here. Throws std::invalid_argument for a null entity, one live in another
  // world, and one this world never handed out or whose id is live here as another entity.
  void ReturnEntity(const EntityPtr& entity);
  // A new list of every live entity carrying all `types` (an empty list gives every entity).
  EntityList GetEntities(const std::vector<ComponentType>& types) const;
  template <Component... Ts>
  EntityList GetEntities() const {
    return GetEntities(std::vector<ComponentType>{ComponentType::Of<Ts>()...});
  }
  static bool HasComponents(const Entity& entity, const std::vector<ComponentType>& types);
  // The entity of globals[index], or null when the index is out of range or it was removed.
  EntityPtr GetGlobal(int index) const;
  // The first live global, in list order, carrying all `types` (an empty list: the first live
  // global), or null.
  EntityPtr GetGlobal(const std::vector<ComponentType>& types) const;
  template <Component... Ts>
  EntityPtr GetGlobal() const {
    return GetGlobal(std::vector<ComponentType>{ComponentType::Of<Ts>()...});
  }

  // A new list of the live entities, in id order.
  EntityList entities() const;
  size_t entityCount() const { return liveCount_; }
  // The id the next new entity receives.
  uint32_t baseID() const { return baseID_; }

  // Global entity ids; index 0 is entity 0, the scene binding appends the others.
  std::vector<uint32_t> globals;
  // The filter registry.
  Reflecter reflecter;

  // --- scheduling ---

  // Appends a per-frame system; it runs every frame from the next Update on.
  template <class T>
  void AddUpdate(std::shared_ptr<T> system) {
    static_assert(std::is_base_of_v<IUpdateSystem, T>,
                  "AddUpdate takes update systems (derived from UpdateSystem)");
    reflecter.Register<T>();
    AddUpdateSystem(std::move(system));
  }
  template <class T>
  std::shared_ptr<T> AddUpdate() {
    auto system = std::make_shared<T>();
    AddUpdate(system);
    return system;
  }
  // Queues a command at the tail; every call queues its own instance, which runs once.
  template <class T>
  void AddCommand(std::shared_ptr<T> system) {
    static_assert(std::is_base_of_v<ICommandSystem, T>,
                  "AddCommand takes command systems (derived from AwakeSystem, CommondSystem or "
                  "CmdSystem)");
    reflecter.Register<T>();
    AddCommandSystem(std::move(system));
  }
  template <class T>
  std::shared_ptr<T> AddCommand() {
    auto system = std::make_shared<T>();
    AddCommand(system);
    return system;
  }
  // Drains the command queue now; from inside a command it runs everything queued so far and
  // returns to the running command.
  void RunCommandImmediately();
  // Runs one frame; `tick` is the frame time in seconds.
  void Update(float tick);
  // Evaluates the system's filters, stores the results in it and tells whether it may run.
  bool SetSystemEntities(ISystem& system);
  template <class T>
  bool SetSystemEntities(T& system) {
    static_assert(std::is_base_of_v<ISystem, T>, "SetSystemEntities takes systems");
    reflecter.Register<T>();
    return SetSystemEntities(static_cast<ISystem&>(system));
  }

  const std::vector<std::shared_ptr<IUpdateSystem>>& updateSystems() const {
    return updateSystems_;
  }
  const std::deque<std::shared_ptr<ICommandSystem>>& cmdSystems() const { return cmdSystems_; }

 private:
  friend class Entity;  // reports component changes of live entities (SetTypeBit)

  void AddUpdateSystem(std::shared_ptr<IUpdateSystem> system);
  void AddCommandSystem(std::shared_ptr<ICommandSystem> system);
  // Fills `out` with the live entities carrying every type of `query`, reusing its storage.
  void CollectEntities(const TypeQuery& query, EntityList& out) const;
  EntityPtr FindGlobal(const TypeQuery& query) const;
  // The row of the live entity with `id`, or npos.
  size_t RowOf(uint32_t id) const;
  void SetTypeBit(uint32_t row, uint32_t type, bool on);
  // Drops the rows of removed entities (keeping id order) once they outnumber the live ones.
  void CompactIfSparse();
  // Fills the live bits and the type columns again from the rows, and the entities' rows.
  void RebuildBits();

  static constexpr size_t npos = size_t(-1);

  // The entity store as a bit matrix: one row per entity in id order, one bit column per
  // component type. A removed entity leaves an empty row until the rows are compacted. Filters
  // test every live entity, 64 rows per word, against exactly the columns they need.
  std::vector<EntityPtr> rows_;                 // null for removed entities
  std::vector<uint32_t> rowIds_;                // ascending
  std::vector<uint64_t> liveBits_;              // one bit per row
  std::vector<std::vector<uint64_t>> columns_;  // by type index; missing words read as 0
  size_t liveCount_ = 0;
  // The list under construction during CollectEntities; keeps its capacity between calls.
  mutable EntityList scratch_;

  std::vector<std::shared_ptr<IUpdateSystem>> updateSystems_;
  std::deque<std::shared_ptr<ICommandSystem>> cmdSystems_;
  uint32_t baseID_ = 0;

  // Systems executing right now, innermost last. A system evaluated again while it executes (a
  // command queued twice that drains the queue) gets a new list; the one it is walking is kept
  // here until the outermost execution ends.
  class Running;
  std::vector<const ISystem*> running_;
  std::vector<EntityList> retired_;
};

}  // namespace drelmoor
