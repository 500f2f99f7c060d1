// Scheduling: filter evaluation before every execution, the command drain, the frame order and
// what a failure does to a frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/world.h"

namespace drelmoor {
namespace {

struct A : IComponent {};
struct B : IComponent {};
struct G : IComponent {};

std::vector<std::string> trace;

// A command that records its name and runs an optional body.
struct Cmd : CommondSystem {
  std::string name;
  std::function<void(Cmd&)> body;
  void Execute() override {
    trace.push_back(name);
    if (body) body(*this);
  }
};
std::shared_ptr<Cmd> MakeCmd(std::string name, std::function<void(Cmd&)> body = {}) {
  auto c = std::make_shared<Cmd>();
  c->name = std::move(name);
  c->body = std::move(body);
  return c;
}

struct Upd : UpdateSystem {
  std::string name;
  std::function<void(Upd&)> body;
  void update(float) override {
    trace.push_back(name);
    if (body) body(*this);
  }
};
std::shared_ptr<Upd> MakeUpd(std::string name, std::function<void(Upd&)> body = {}) {
  auto u = std::make_shared<Upd>();
  u->name = std::move(name);
  u->body = std::move(body);
  return u;
}

// Filter shapes, each recording that it ran.
struct NeedsA : UpdateSystem {
  struct CF : IFilteComponent<A> {};
  using Filters = FilterSet<CF>;
  std::function<void(NeedsA&)> body;
  void update(float) override {
    trace.push_back("NeedsA");
    if (body) body(*this);
  }
};
struct NeedsAAndGlobalG : UpdateSystem {
  struct CF : IFilteComponent<A> {};
  struct GF : IFilteGlobal<G> {};
  using Filters = FilterSet<CF, GF>;
  void update(float) override { trace.push_back("NeedsAAndGlobalG"); }
};
struct NeedsGlobalG : CommondSystem {
  struct GF : IFilteGlobal<G> {};
  using Filters = FilterSet<GF>;
  void Execute() override { trace.push_back("NeedsGlobalG"); }
};
struct NeedsGlobalB : CommondSystem {
  struct GF : IFilteGlobal<B> {};
  using Filters = FilterSet<GF>;
  void Execute() override { trace.push_back("NeedsGlobalB"); }
};
struct PlainRecordOnly : UpdateSystem {
  struct Note {};
  using Filters = FilterSet<Note>;
  void update(float) override { trace.push_back("PlainRecordOnly"); }
};

// Only ever handed to the world through a base pointer.
struct Hidden : CommondSystem {
  struct GF : IFilteGlobal<G> {};
  using Filters = FilterSet<GF>;
  void Execute() override { trace.push_back("Hidden"); }
};

class WorldScheduleTest : public ::testing::Test {
 protected:
  WorldScheduleTest() { trace.clear(); }
  World world;
};

TEST_F(WorldScheduleTest, FilterTableDecidesAndAssigns) {
  auto a = world.AddEntity();
  auto g = world.AddEntity();
  world.globals.push_back(g->Id);

  // No entry: runs, and whatever the system held stays.
  Upd none;
  none.entities({a});
  none.global(a);
  EXPECT_TRUE(world.SetSystemEntities(none));
  EXPECT_EQ(none.entities(), EntityList{a});
  EXPECT_EQ(none.global(), a);

  // Component filter: at least one entity.
  NeedsA ca;
  EXPECT_FALSE(world.SetSystemEntities(ca));
  a->Add<A>();
  EXPECT_TRUE(world.SetSystemEntities(ca));
  EXPECT_EQ(ca.entities(), EntityList{a});
  EXPECT_EQ(ca.global(), nullptr);

  // Both: the global is stored even when no entity matches.
  NeedsAAndGlobalG both;
  EXPECT_FALSE(world.SetSystemEntities(both));
  EXPECT_EQ(both.global(), nullptr);
  g->Add<G>();
  a->Remove<A>();
  EXPECT_FALSE(world.SetSystemEntities(both));
  EXPECT_EQ(both.global(), g);
  EXPECT_TRUE(both.entities().empty());
  a->Add<A>();
  EXPECT_TRUE(world.SetSystemEntities(both));
  EXPECT_EQ(both.entities(), EntityList{a});

  // Global only, and the result is replaced at each evaluation.
  NeedsGlobalG gl;
  EXPECT_TRUE(world.SetSystemEntities(gl));
  EXPECT_EQ(gl.global(), g);
  g->Remove<G>();
  EXPECT_FALSE(world.SetSystemEntities(gl));
  EXPECT_EQ(gl.global(), nullptr);

  // An entry with neither slot never runs.
  PlainRecordOnly neither;
  EXPECT_FALSE(world.SetSystemEntities(neither));
  world.AddUpdate<PlainRecordOnly>();
  world.Update(0.1f);
  EXPECT_TRUE(trace.empty());
}

TEST_F(WorldScheduleTest, EachSystemSeesTheChangesOfTheOnesBeforeIt) {
  auto e = world.AddEntity();
  world.AddUpdate(MakeUpd("adder", [&](Upd&) {
    if (!e->Has<A>()) e->Add<A>();
  }));
  auto reader = world.AddUpdate<NeedsA>();
  world.AddUpdate(MakeUpd("remover", [&](Upd&) { e->Remove<A>(); }));
  world.AddUpdate<NeedsA>();
  world.Update(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"adder", "NeedsA", "remover"}));

  // A frame later the list is built afresh: a removed entity is not handed out again.
  auto other = world.AddEntity();
  other->Add<A>();
  world.RemoveEntity(*e);
  trace.clear();
  world.Update(0.1f);
  EXPECT_EQ(reader->entities(), EntityList{other});
}

TEST_F(WorldScheduleTest, DrainRunsQueuedCommandsInOrderBeforeUpdateSystems) {
  world.AddUpdate(MakeUpd("U"));
  world.AddCommand(MakeCmd("A", [&](Cmd& self) {
    EXPECT_EQ(self.world(), &world);
    world.AddCommand(MakeCmd("C"));
  }));
  world.AddCommand(MakeCmd("B"));
  auto twice = MakeCmd("D");
  world.AddCommand(twice);
  world.AddCommand(twice);
  world.Update(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "B", "D", "D", "C", "U"}));
  EXPECT_TRUE(world.cmdSystems().empty());
}

TEST_F(WorldScheduleTest, CommandQueuedByAnUpdateSystemRunsFirstNextFrame) {
  bool queued = false;
  world.AddUpdate(MakeUpd("U1", [&](Upd&) {
    if (!queued) world.AddCommand(MakeCmd("X"));
    queued = true;
  }));
  world.AddUpdate(MakeUpd("U2"));
  world.Update(0.1f);
  EXPECT_EQ(world.cmdSystems().size(), 1u);
  world.Update(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"U1", "U2", "X", "U1", "U2"}));
}

TEST_F(WorldScheduleTest, RunCommandImmediatelyInsideACommandRunsTheQueueFirst) {
  world.AddCommand(MakeCmd("A", [&](Cmd&) {
    world.AddCommand(MakeCmd("C"));
    world.RunCommandImmediately();
    trace.push_back("A-rest");
  }));
  world.AddCommand(MakeCmd("B"));
  world.Update(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"A", "B", "C", "A-rest"}));
}

TEST_F(WorldScheduleTest, CommandFailingItsFilterAtTheHeadIsDroppedForGood) {
  world.AddCommand<NeedsGlobalG>();
  world.Update(0.1f);
  world.GetEntity(0)->Add<G>();
  world.Update(0.1f);
  EXPECT_TRUE(trace.empty());

  // Filters hold when queued but not when the command reaches the head.
  world.GetEntity(0)->Add<B>();
  world.AddCommand(MakeCmd("unset", [&](Cmd&) { world.GetEntity(0)->Remove<B>(); }));
  world.AddCommand<NeedsGlobalB>();
  world.AddCommand<NeedsGlobalG>();
  world.Update(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"unset", "NeedsGlobalG"}));
  EXPECT_TRUE(world.cmdSystems().empty());
}

TEST_F(WorldScheduleTest, FailureEndsTheFrameAndTheNextFrameRunsNormally) {
  world.AddUpdate(MakeUpd("U"));
  world.AddCommand(MakeCmd("first"));
  world.AddCommand(MakeCmd("second", [](Cmd&) { throw std::runtime_error("boom"); }));
  world.AddCommand(MakeCmd("third"));
  EXPECT_THROW(world.Update(0.1f), std::runtime_error);
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(world.cmdSystems().size(), 1u);
  world.Update(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "third", "U"}));

  // A failing update system skips the ones after it, for that frame only.
  trace.clear();
  int runs = 0;
  world.AddUpdate(MakeUpd("fails once", [&](Upd&) {
    if (runs++ == 0) throw std::runtime_error("once");
  }));
  world.AddUpdate(MakeUpd("last"));
  EXPECT_THROW(world.Update(0.1f), std::runtime_error);
  world.Update(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"U", "fails once", "U", "fails once", "last"}));
}

// A command queued twice, whose first run drains the queue while it walks its entities: the
// second run gets the entities of that moment, the first keeps walking its own list.
struct WalkAndDrain : CommondSystem {
  struct CF : IFilteComponent<A> {};
  using Filters = FilterSet<CF>;
  std::vector<std::vector<uint32_t>> walks;
  int depth = 0;
  void Execute() override {
    ++depth;
    walks.emplace_back();
    const size_t mine = walks.size() - 1;
    for (const EntityPtr& e : entities()) {
      walks[mine].push_back(e->Id);
      if (depth == 1 && walks[mine].size() == 1) {
        for (int i = 0; i < 100; ++i) world()->AddEntity()->Add<A>();
        world()->RemoveEntity(*e);
        world()->RunCommandImmediately();
      }
    }
    --depth;
  }
};

TEST_F(WorldScheduleTest, CommandRunAgainWhileWalkingKeepsItsOwnList) {
  for (int i = 0; i < 3; ++i) world.AddEntity()->Add<A>();
  auto walker = std::make_shared<WalkAndDrain>();
  world.AddCommand(walker);
  world.AddCommand(walker);
  world.Update(0.1f);
  ASSERT_EQ(walker->walks.size(), 2u);
  EXPECT_EQ(walker->walks[0], (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(walker->walks[1].size(), 102u);
  EXPECT_EQ(walker->walks[1].front(), 2u);
}

TEST_F(WorldScheduleTest, SystemRegisteredDuringTheFrameRunsInThatFrame) {
  world.AddUpdate(MakeUpd("first", [&](Upd& self) {
    if (self.world()->updateSystems().size() == 1) world.AddUpdate(MakeUpd("added"));
  }));
  world.Update(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "added"}));
}

TEST_F(WorldScheduleTest, SystemKnownOnlyThroughABasePointerIsRefused) {
  std::shared_ptr<ICommandSystem> asBase = std::make_shared<Hidden>();
  EXPECT_THROW(world.AddCommand(asBase), UnknownSystemTypeException);
  EXPECT_THROW(world.AddCommand(std::shared_ptr<Cmd>()), std::invalid_argument);
  EXPECT_TRUE(world.cmdSystems().empty());

  // Once the type is known its filters apply even through the base pointer.
  world.reflecter.Register<Hidden>();
  world.AddCommand(asBase);
  world.AddCommand(asBase);
  world.RunCommandImmediately();
  EXPECT_TRUE(trace.empty());
  world.GetEntity(0)->Add<G>();
  world.AddCommand(asBase);
  world.RunCommandImmediately();
  EXPECT_EQ(trace, std::vector<std::string>{"Hidden"});
}

}  // namespace
}  // namespace drelmoor
