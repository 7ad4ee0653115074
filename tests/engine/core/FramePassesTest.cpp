// The update and interface passes visit only the types that have those hooks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "tests/engine/core/SealedMemory.h"
#include "tests/engine/core/TestComponents.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

using testing::ElementsAre;

// Scenery: enable, disable and destroy hooks, none that the frame calls.
class Scenery : public Sealable<Behaviour> {
 public:
  std::string label = "scenery";
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

 protected:
  void note(const char* hook) { journal().push_back(label + ":" + hook); }
};
ENG_COMPONENT(Scenery, 100) {}

// Scenery that also starts, but never updates.
class StartingScenery : public Scenery {
 public:
  void onStart() override { note("start"); }
};
ENG_COMPONENT(StartingScenery, 100) {}

// An update hook from a base that is not registered.
class Walking : public Behaviour {
 public:
  std::string label = "walking";
  void onUpdate() override { journal().push_back(label + ":update"); }
};
class Walker : public Walking {};
ENG_COMPONENT(Walker, 150) {}

// An update hook kept private.
class Lurker : public Behaviour {
 public:
  std::string label = "lurker";

 private:
  void onUpdate() override { journal().push_back(label + ":update"); }
};
ENG_COMPONENT(Lurker, 150) {}

template <class T>
T& make(World& world, const std::string& label) {
  T& c = world.create(label).add<T>();
  c.label = label;
  return c;
}

// Sealed, the components without the hooks crash whatever reads them: the
// passes (and the start phase, for those that never start) leave them alone,
// the others keep their order, and the skipped ones still get their hooks.
TEST(FramePasses, VisitOnlyTypesWithTheHook) {
  Harness h;
  World& w = h.world();
  make<LateProbe>(w, "late");
  Scenery& rock = make<Scenery>(w, "rock");
  make<Probe>(w, "first");
  make<Walker>(w, "walker");
  make<Lurker>(w, "lurker");
  StartingScenery& tree = make<StartingScenery>(w, "tree");
  make<Probe>(w, "second");
  journal().clear();
  Scenery::seal(std::vector<Scenery*>{&rock}, true);
  h.step();
  Scenery::seal(std::vector<Scenery*>{&rock}, false);
  EXPECT_THAT(journal(),
              ElementsAre("first:start", "tree:start", "second:start", "late:start", "first:update",
                          "second:update", "walker:update", "lurker:update", "late:update",
                          "first:interface", "second:interface", "late:interface"));
  journal().clear();
  const std::vector<Scenery*> sealed{&rock, &tree};
  Scenery::seal(sealed, true);
  h.step();
  Scenery::seal(sealed, false);
  EXPECT_THAT(journal(),
              ElementsAre("first:update", "second:update", "walker:update", "lurker:update",
                          "late:update", "first:interface", "second:interface", "late:interface"));
  journal().clear();
  tree.setEnabled(false);
  tree.setEnabled(true);
  w.destroy(rock.object());
  w.destroy(tree.object());
  h.step();
  EXPECT_THAT(journal(),
              ElementsAre("tree:disable", "tree:enable", "first:update", "second:update",
                          "walker:update", "lurker:update", "late:update", "first:interface",
                          "second:interface", "late:interface", "rock:disable", "rock:destroy",
                          "tree:disable", "tree:destroy"));
}

// A type registered by hand, not through ENG_COMPONENT, tells nothing of its
// hooks: the frame calls all of them.
class HandMade : public Probe {};
TEST(FramePasses, ATypeRegisteredByHandGetsEveryHook) {
  TypeInfo info;
  info.name = "HandMade";
  info.order = 100;
  info.type = typeid(HandMade);
  info.create = [] { return std::unique_ptr<Behaviour>(new HandMade()); };
  const TypeInfo& type = TypeRegistry::instance().add(std::move(info));
  Harness h;
  auto& made = static_cast<HandMade&>(h.world().create("hand").add(type));
  made.label = "hand";
  journal().clear();
  h.step();
  EXPECT_THAT(journal(), ElementsAre("hand:start", "hand:update", "hand:interface"));
}

}  // namespace
}  // namespace eng::test
