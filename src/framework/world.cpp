#include "framework/world.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace drelmoor {

World::World() {
  EntityPtr first = AddEntity();
  first->Add<DefaultGlobal>();
  globals.push_back(first->Id);
}

World::~World() {
  // Entities may outlive the world; they must stop reporting to it.
  for (const EntityPtr& e : rows_)
    if (e) e->world_ = nullptr;
}

// --- entity store ---

EntityPtr World::AddEntity() {
  auto entity = std::make_shared<Entity>(baseID_);
  const uint32_t row = uint32_t(rows_.size());
  if (row % 64 == 0) liveBits_.push_back(0);
  rows_.push_back(entity);
  rowIds_.push_back(baseID_);  // ids only grow, so the rows stay in id order
  liveBits_[row / 64] |= uint64_t(1) << (row % 64);
  ++liveCount_;
  ++baseID_;
  entity->world_ = this;
  entity->row_ = row;
  return entity;
}

size_t World::RowOf(uint32_t id) const {
  // The row of id k is at most k: rows are never more than the ids handed out.
  const auto end = rowIds_.begin() + ptrdiff_t(std::min<size_t>(rowIds_.size(), size_t(id) + 1));
  auto it = std::lower_bound(rowIds_.begin(), end, id);
  if (it == end || *it != id) return npos;
  const size_t row = size_t(it - rowIds_.begin());
  return rows_[row] ? row : npos;
}

EntityPtr World::GetEntity(uint32_t id) const {
  const size_t row = RowOf(id);
  return row == npos ? nullptr : rows_[row];
}

bool World::HasEntity(uint32_t id) const {
  return RowOf(id) != npos;
}

EntityList World::entities() const {
  EntityList out;
  out.reserve(liveCount_);
  for (const EntityPtr& e : rows_)
    if (e) out.push_back(e);
  return out;
}

void World::RemoveEntity(const Entity& entity) {
  const size_t row = RowOf(entity.Id);
  if (row == npos) return;
  EntityPtr& e = rows_[row];
  for (const Entity::Slot& slot : e->components())
    SetTypeBit(uint32_t(row), slot.type.index(), false);
  liveBits_[row / 64] &= ~(uint64_t(1) << (row % 64));
  e->world_ = nullptr;
  e.reset();
  --liveCount_;
  CompactIfSparse();
}

void World::SetTypeBit(uint32_t row, uint32_t type, bool on) {
  const size_t word = row / 64;
  const uint64_t bit = uint64_t(1) << (row % 64);
  if (type >= columns_.size()) {
    if (!on) return;
    columns_.resize(type + 1);
  }
  std::vector<uint64_t>& column = columns_[type];
  if (column.size() <= word) {
    if (!on) return;
    column.resize(liveBits_.size(), 0);
  }
  if (on)
    column[word] |= bit;
  else
    column[word] &= ~bit;
}

void World::CompactIfSparse() {
  const size_t dead = rows_.size() - liveCount_;
  if (dead < 64 || dead < liveCount_) return;
  std::vector<EntityPtr> rows;
  std::vector<uint32_t> ids;
  rows.reserve(liveCount_);
  ids.reserve(liveCount_);
  for (EntityPtr& e : rows_) {
    if (!e) continue;
    e->row_ = uint32_t(rows.size());
    ids.push_back(e->Id);
    rows.push_back(std::move(e));
  }
  rows_ = std::move(rows);
  rowIds_ = std::move(ids);
  RebuildBits();
}

void World::RebuildBits() {
  liveBits_.assign((rows_.size() + 63) / 64, 0);
  for (auto& column : columns_) column.clear();
  for (size_t row = 0; row < rows_.size(); ++row) {
    if (!rows_[row]) continue;
    rows_[row]->row_ = uint32_t(row);
    liveBits_[row / 64] |= uint64_t(1) << (row % 64);
    for (const Entity::Slot& slot : rows_[row]->components())
      SetTypeBit(uint32_t(row), slot.type.index(), true);
  }
}

void World::ReturnEntity(const EntityPtr& entity) {
  if (!entity) throw std::invalid_argument("World::ReturnEntity: null entity");
  if (entity->world_ == this) return;
  const uint32_t id = entity->Id;
  if (entity->world_)
    throw std::invalid_argument("World::ReturnEntity: entity " + std::to_string(id) +
                                " is live in another world");
  if (id >= baseID_ || HasEntity(id))
    throw std::invalid_argument("World::ReturnEntity: entity " + std::to_string(id) +
                                " was never taken out of this world");
  const auto it = std::lower_bound(rowIds_.begin(), rowIds_.end(), id);
  const size_t row = size_t(it - rowIds_.begin());
  if (it != rowIds_.end() && *it == id) {
    // Its row has stayed, empty, since it left.
    rows_[row] = entity;
    entity->row_ = uint32_t(row);
    liveBits_[row / 64] |= uint64_t(1) << (row % 64);
    for (const Entity::Slot& slot : entity->components())
      SetTypeBit(uint32_t(row), slot.type.index(), true);
  } else {
    // The rows were compacted meanwhile: it goes in between, and the rows after it move down.
    rowIds_.insert(it, id);
    rows_.insert(rows_.begin() + ptrdiff_t(row), entity);
    RebuildBits();
  }
  entity->world_ = this;
  ++liveCount_;
}

EntityList World::GetEntities(const std::vector<ComponentType>& types) const {
  EntityList out;
  CollectEntities(TypeQuery(types), out);
  return out;
}

bool World::HasComponents(const Entity& entity, const std::vector<ComponentType>& types) {
  return std::all_of(types.begin(), types.end(), [&](ComponentType t) { return entity.Has(t); });
}

EntityPtr World::GetGlobal(int index) const {
  if (index < 0 || size_t(index) >= globals.size()) return nullptr;
  return GetEntity(globals[size_t(index)]);
}

EntityPtr World::GetGlobal(const std::vector<ComponentType>& types) const {
  return FindGlobal(TypeQuery(types));
}

void World::CollectEntities(const TypeQuery& query, EntityList& out) const {
  // The columns the query needs; a type no live entity ever carried here matches nothing.
  constexpr size_t kInlineColumns = 8;
  const std::vector<uint32_t>& types = query.indices();
  const std::vector<uint64_t>* inlineColumns[kInlineColumns];
  std::vector<const std::vector<uint64_t>*> manyColumns;
  const std::vector<uint64_t>** columns = inlineColumns;
  if (types.size() > kInlineColumns) {
    manyColumns.resize(types.size());
    columns = manyColumns.data();
  }
  for (size_t k = 0; k < types.size(); ++k) {
    if (types[k] >= columns_.size()) {
      out.clear();
      return;
    }
    columns[k] = &columns_[types[k]];
  }

  // The list is rebuilt from scratch on every call; the old list only lends its entries, which
  // spares the reference counting of a shared pointer for nearly every entry, every frame. While
  // the matches equal the old list they stay where they are. From the first difference on the
  // rest is built aside: both lists come in row order, so an entity of the old list is found a
  // few places ahead at most (past the ones that left) and is moved over instead of copied.
  constexpr size_t kLookAhead = 8;
  size_t same = 0;
  bool diverged = false;
  size_t old = 0;
  EntityList& rest = scratch_;
  auto emit = [&](const EntityPtr& e) {
    if (!diverged) {
      if (same < out.size() && out[same] == e) {
        ++same;
        return;
      }
      diverged = true;
      old = same;
      rest.clear();
    }
    const size_t end = std::min(out.size(), old + kLookAhead);
    size_t at = old;
    while (at < end && out[at] != e) ++at;
    if (at < end) {
      rest.push_back(std::move(out[at]));
      old = at + 1;
    } else {
      rest.push_back(e);
    }
  };
  for (size_t word = 0; word < liveBits_.size(); ++word) {
    uint64_t bits = liveBits_[word];
    for (size_t k = 0; k < types.size() && bits; ++k) {
      const std::vector<uint64_t>& column = *columns[k];
      bits &= word < column.size() ? column[word] : 0;
    }
    while (bits) {
      emit(rows_[word * 64 + size_t(__builtin_ctzll(bits))]);
      bits &= bits - 1;
    }
  }
  out.resize(same);
  if (diverged) {
    out.insert(out.end(), std::make_move_iterator(rest.begin()),
               std::make_move_iterator(rest.end()));
    rest.clear();
  }
}

EntityPtr World::FindGlobal(const TypeQuery& query) const {
  for (uint32_t id : globals) {
    const size_t row = RowOf(id);
    if (row != npos && rows_[row]->mask().Contains(query)) return rows_[row];
  }
  return nullptr;
}

// --- scheduling ---

class World::Running {
 public:
  Running(World& world, const ISystem& system) : world_(world) {
    world_.running_.push_back(&system);
  }
  ~Running() {
    world_.running_.pop_back();
    if (world_.running_.empty()) world_.retired_.clear();
  }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  World& world_;
};

void World::AddUpdateSystem(std::shared_ptr<IUpdateSystem> system) {
  if (!system) throw std::invalid_argument("World::AddUpdate: null system");
  const ISystem& registered = *system;
  reflecter.CheckKnown(typeid(registered));
  system->world(this);
  updateSystems_.push_back(std::move(system));
}

void World::AddCommandSystem(std::shared_ptr<ICommandSystem> system) {
  if (!system) throw std::invalid_argument("World::AddCommand: null system");
  const ISystem& queued = *system;
  reflecter.CheckKnown(typeid(queued));
  system->world(this);
  cmdSystems_.push_back(std::move(system));
}

bool World::SetSystemEntities(ISystem& system) {
  const FilterPair* entry = reflecter.EntryOf(system);
  if (!entry) return true;
  const auto& component = (*entry)[Reflecter::EntityID];
  const auto& global = (*entry)[Reflecter::GlobalID];
  if (component) {
    EntityList& list = system.entities();
    if (std::find(running_.begin(), running_.end(), &system) != running_.end()) {
      retired_.push_back(std::move(list));
      list.clear();
    }
    CollectEntities(component->query(), list);
  }
  if (global) system.global(FindGlobal(global->query()));
  if (!component && !global) return false;
  return (!component || !system.entities().empty()) && (!global || system.global() != nullptr);
}

void World::RunCommandImmediately() {
  while (!cmdSystems_.empty()) {
    std::shared_ptr<ICommandSystem> command = std::move(cmdSystems_.front());
    cmdSystems_.pop_front();
    if (!SetSystemEntities(*command)) continue;
    Running running(*this, *command);
    command->Execute();
  }
}

void World::Update(float tick) {
  RunCommandImmediately();
  // The length is read again before each step: a system may register another one.
  for (size_t i = 0; i < updateSystems_.size(); ++i) {
    IUpdateSystem* system = updateSystems_[i].get();
    if (!SetSystemEntities(*system)) continue;
    Running running(*this, *system);
    system->update(tick);
  }
}

}  // namespace drelmoor
