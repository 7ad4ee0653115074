// Frame phases, hook order, activation and destruction.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/TestComponents.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

using testing::ElementsAre;

// Records the service phases between the hooks of the probes.
class PhaseRecorder : public Service {
 public:
  void onPhase(Phase phase, World&) override {
    // The numeric value of the phase indexes this table, so the names must stand in the order of
    // the enum's values. A phase whose value is 6 or more would read past the end.
    static const char* names[] = {"input", "physics", "navigation", "animation", "end", "draw"};
    journal().push_back(std::string("phase:") + names[static_cast<int>(phase)]);
  }
};

// The hooks that run inside add() still see the probe's default label, since the label is set only
// after add() returns. An object created under an inactive parent runs no hooks there, so its
// first journal line already has the given label.
Probe& probe(World& world, const std::string& label, Object* parent = nullptr) {
  Probe& p = world.create(label, parent).add<Probe>();
  p.label = label;
  return p;
}

TEST(Frame, PhasesRunInOrder) {
  Harness h;
  h.world().addService(std::make_unique<PhaseRecorder>());
  probe(h.world(), "a");
  // Drops the create and enable lines that adding the probe has just written, so the list below
  // covers the frame alone. All three component hooks fall between the navigation and the
  // animation phase.
  journal().clear();
  h.step();
  EXPECT_THAT(journal(),
              ElementsAre("phase:input", "phase:physics", "phase:navigation", "a:start", "a:update",
                          "a:interface", "phase:animation", "phase:end", "phase:draw"));
}

TEST(Frame, UpdatesRunInTypeOrderThenCreationOrder) {
  Harness h;
  // The late probe is made first on purpose: creation order alone would put it at the front, and
  // only its type's order puts it behind both plain probes. The interface pass keeps the same
  // order as the update pass.
  LateProbe& late = h.world().create("late").add<LateProbe>();
  late.label = "late";
  probe(h.world(), "first");
  probe(h.world(), "second");
  // This frame uses up the start hooks, so the frame recorded after the clear holds updates and
  // interface calls only.
  h.step();
  journal().clear();
  h.step();
  EXPECT_THAT(journal(), ElementsAre("first:update", "second:update", "late:update",
                                     "first:interface", "second:interface", "late:interface"));
}

// The order holds while components come and go: types of one order number
// interleave by creation, survivors of many destructions keep their places, and
// a component added to an old object counts from its own creation.
TEST(Frame, UpdateOrderHoldsWhileComponentsComeAndGo) {
  Harness h;
  std::vector<Probe*> made;
  for (int i = 0; i < 12; ++i) {
    Object& o = h.world().create("p" + std::to_string(i));
    // The remainder picks the type: 0, 3, 6 and 9 become Probe, 1, 4, 7 and 10 HookProbe, 2, 5, 8
    // and 11 LateProbe. The casts are needed because the two subtypes have no common type that a
    // conditional expression would find by itself.
    Probe& p = i % 3 == 0   ? o.add<Probe>()
               : i % 3 == 1 ? static_cast<Probe&>(o.add<HookProbe>())
                            : static_cast<Probe&>(o.add<LateProbe>());
    p.label = o.name();
    made.push_back(&p);
  }
  h.step();
  // Leaves p4 (HookProbe), p9 (Probe), p10 (HookProbe) and p11 (LateProbe): two types that share
  // an order number, with a gap before p9, and one survivor of the later type.
  for (int i : {0, 1, 2, 3, 5, 6, 7, 8}) h.world().destroy(made[i]->object());
  h.step();
  LateProbe& n1 = h.world().create("n1").add<LateProbe>();
  n1.label = "n1";
  // n2 sits on p4's object, the oldest one left, yet must update after p10, because the component
  // itself is newer. It still comes before p11 and n1, whose type runs later, although n1 was
  // created before it.
  Probe& n2 = made[4]->object().add<Probe>();
  n2.label = "n2";
  h.step();
  journal().clear();
  h.step();
  EXPECT_THAT(journal(),
              ElementsAre("p4:update", "p9:update", "p10:update", "n2:update", "p11:update",
                          "n1:update", "p4:interface", "p9:interface", "p10:interface",
                          "n2:interface", "p11:interface", "n1:interface"));
}

TEST(Frame, CreationRunsAtOnceAndStartBeforeTheFirstUpdate) {
  Harness h;
  journal().clear();
  probe(h.world(), "a");  // hooks ran before the label was set
  EXPECT_THAT(journal(), ElementsAre("probe:create", "probe:enable"));
  // The journal is not cleared here, so the second list also proves that create and enable are not
  // run again by the first frame. Start comes once, just ahead of the first update.
  h.step();
  EXPECT_THAT(journal(),
              ElementsAre("probe:create", "probe:enable", "a:start", "a:update", "a:interface"));
}

TEST(Frame, InactiveObjectsWaitForActivation) {
  Harness h;
  Object& parent = h.world().create("parent");
  // The parent is switched off before the child exists, so the child's create and enable hooks are
  // held back instead of running inside add().
  parent.setActive(false);
  journal().clear();
  Probe& child = probe(h.world(), "child", &parent);
  h.step();
  EXPECT_TRUE(journal().empty());
  EXPECT_FALSE(child.isActiveAndEnabled());
  parent.setActive(true);
  // Both held-back hooks run inside setActive(), without waiting for a frame. They carry the label
  // "child" because probe() had set it long before; start and the first update still wait for the
  // next step.
  EXPECT_THAT(journal(), ElementsAre("child:create", "child:enable"));
  h.step();
  EXPECT_EQ(child.updates, 1);
  parent.setActive(false);
  EXPECT_EQ(journal().back(), "child:disable");
}

// Hiding walks the children it found; their hooks may add and move children meanwhile.
TEST(Frame, HooksMayChangeTheHierarchyWhileItIsHidden) {
  Harness h;
  Object& squad = h.world().create("squad");
  Object& elsewhere = h.world().create("elsewhere");
  std::vector<HookProbe*> members;
  for (const char* name : {"a", "b", "c"}) {
    HookProbe& p = h.world().create(name, &squad).add<HookProbe>();
    p.label = name;
    members.push_back(&p);
  }
  // a's hook outgrows the squad's list of children; b's moves c out before c's turn.
  members[0]->whenDisabled = [&squad](HookProbe& self) {
    // Eight new children on top of three are meant to make the list reallocate while the walk over
    // it is under way. A walk that held iterators into the live list would then read freed memory.
    for (int i = 0; i < 8; ++i) self.world().create("recruit", &squad);
  };
  // c leaves for an active parent before the walk reaches it, so it must not be disabled at all:
  // the journal has no line for c, and c stays active and enabled.
  members[1]->whenDisabled = [&](HookProbe&) { members[2]->object().setParent(&elsewhere); };
  journal().clear();
  squad.setActive(false);
  EXPECT_THAT(journal(), ElementsAre("a:disable", "b:disable"));
  EXPECT_TRUE(members[2]->isActiveAndEnabled());
  // Three members plus eight recruits minus c, which moved out, makes ten. The recruits were
  // created under a squad already being hidden, so they must count as inactive too.
  ASSERT_EQ(squad.children().size(), 10u);
  for (Object* k : squad.children()) EXPECT_FALSE(k->activeInHierarchy());
  squad.setActive(true);
  EXPECT_THAT(journal(), ElementsAre("a:disable", "b:disable", "a:enable", "b:enable"));
  // Locals are destroyed in reverse order, so members goes before the harness and its world. A
  // hook left in place and called during that teardown would use a vector that no longer exists.
  for (HookProbe* p : members) p->whenDisabled = nullptr;
}

TEST(Frame, DisabledComponentSkipsUpdatesButKeepsItsObject) {
  Harness h;
  Probe& p = probe(h.world(), "p");
  h.step();
  p.setEnabled(false);
  // Three frames pass without an update, and they are not made up for later: after enabling and
  // one more step the count is 2, not 5.
  h.step(3);
  EXPECT_EQ(p.updates, 1);
  p.setEnabled(true);
  h.step();
  EXPECT_EQ(p.updates, 2);
}

TEST(Destruction, ObjectStaysFindableUntilTheEndOfTheFrame) {
  Harness h;
  Probe& p = probe(h.world(), "victim");
  Ref<Object> ref = &p.object();
  Ref<Probe> compRef = &p;
  h.step();
  // destroy() only marks the object. Handles, finds and the component's state stay usable until
  // the next step() reaches the end of its frame, which is when the handles turn empty.
  h.world().destroy(p.object());
  EXPECT_EQ(h.find("victim"), ref.get());  // still there, state intact
  EXPECT_TRUE(p.destroyPending());
  h.step();
  EXPECT_EQ(h.find("victim"), nullptr);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(compRef);
  // A new object in the recycled slot does not revive the old handle.
  h.world().create("other");
  EXPECT_FALSE(ref);
}

TEST(Destruction, ComponentDestroyedInItsOwnUpdateFinishesTheFrame) {
  Harness h;
  Probe& p = probe(h.world(), "self");
  h.step();
  p.destroySelfInUpdate = true;
  journal().clear();
  // The mark set during the update does not cut the frame short: the interface hook still runs,
  // and disable and destroy follow at the end, in that order.
  h.step();
  EXPECT_THAT(journal(),
              ElementsAre("self:update", "self:interface", "self:disable", "self:destroy"));
}

TEST(Destruction, ChildrenBeforeParents) {
  Harness h;
  Probe& parent = probe(h.world(), "parent");
  probe(h.world(), "child", &parent.object());
  Probe& other = probe(h.world(), "other");
  h.step();
  // The parent is asked for first, but its child's hooks must run before its own, so that a child
  // can still rely on its parent. Separate trees keep the order of the requests, which puts other
  // last.
  h.world().destroy(parent.object());
  h.world().destroy(other.object());
  // A handle taken after destroy() is still a valid one, as the object lives until the end of the
  // frame; only the step below empties it.
  Ref<Object> otherRef = &other.object();
  journal().clear();
  h.step();
  EXPECT_THAT(journal(),
              ElementsAre("parent:update", "child:update", "other:update", "parent:interface",
                          "child:interface", "other:interface", "child:disable", "child:destroy",
                          "parent:disable", "parent:destroy", "other:disable", "other:destroy"));
  EXPECT_FALSE(otherRef);
  EXPECT_EQ(h.world().objectCount(), 0u);
}

// At the end of the frame destruction follows the hierarchy as it then stands:
// what was moved under a dying object goes with it (also when a destruction
// hook moves it there), what was moved out from under it stays.
TEST(Destruction, PendingMarkFollowsTheHierarchy) {
  Harness h;
  HookProbe& dying = h.world().create("dying").add<HookProbe>();
  dying.label = "dying";
  Probe& joiner = probe(h.world(), "joiner");
  Probe& leaver = probe(h.world(), "leaver", &dying.object());
  Probe& adopted = probe(h.world(), "adopted");
  // Runs within the destruction of dying, when the children it had are already through their
  // hooks. The newcomer must still be picked up in the same pass, which is why adopted's disable
  // and destroy come after dying's.
  dying.whenDestroyed = [&](HookProbe& self) { adopted.object().setParent(&self.object()); };
  Ref<Object> joinerRef = &joiner.object(), leaverRef = &leaver.object();
  Ref<Object> adoptedRef = &adopted.object();
  h.step();
  h.world().destroy(dying.object());
  // Both moves come after the destroy() call. The two checks below show that the pending state
  // depends on the present parents: joiner becomes pending by moving in, and leaver stops being so
  // by moving out.
  joiner.object().setParent(&dying.object());
  leaver.object().setParent(nullptr);
  EXPECT_TRUE(joiner.destroyPending());
  EXPECT_FALSE(leaver.destroyPending());
  journal().clear();
  h.step();
  EXPECT_THAT(journal(),
              ElementsAre("dying:update", "joiner:update", "leaver:update", "adopted:update",
                          "dying:interface", "joiner:interface", "leaver:interface",
                          "adopted:interface", "joiner:disable", "joiner:destroy", "dying:disable",
                          "dying:destroy", "adopted:disable", "adopted:destroy"));
  EXPECT_FALSE(joinerRef);
  EXPECT_FALSE(adoptedRef);
  // The one that left lives on as any other object, until it is destroyed itself.
  ASSERT_TRUE(leaverRef);
  EXPECT_EQ(h.find("leaver"), leaverRef.get());
  journal().clear();
  h.step();
  // Two frames are in the journal: a plain one, which shows that leaver still gets its hooks after
  // its former parent is gone, then the one that ends with its own destruction.
  h.world().destroy(*leaverRef);
  h.step();
  EXPECT_THAT(journal(), ElementsAre("leaver:update", "leaver:interface", "leaver:update",
                                     "leaver:interface", "leaver:disable", "leaver:destroy"));
  EXPECT_FALSE(leaverRef);
  EXPECT_EQ(h.world().objectCount(), 0u);
}

// During the destruction hooks: a child whose hooks have not run yet can still
// be saved, one whose hooks have run goes anyway; a component destroyed on its
// own still goes when its object is saved.
TEST(Destruction, LeavingADyingParentDuringItsHooks) {
  Harness h;
  HookProbe& parent = h.world().create("parent").add<HookProbe>();
  parent.label = "parent";
  HookProbe& first = h.world().create("first", &parent.object()).add<HookProbe>();
  first.label = "first";
  Probe& saved = probe(h.world(), "saved", &parent.object());
  Probe& savedsOwn = saved.object().add<Probe>();
  savedsOwn.label = "savedsOwn";
  // first is the earlier child, so its hook runs before saved has had its turn. Moving saved to
  // the root at that moment takes it out of the dying tree with none of its hooks called.
  first.whenDestroyed = [&](HookProbe&) { saved.object().setParent(nullptr); };
  // Here the move comes too late: children go before parents, so first has been through disable
  // and destroy by the time the parent's hook runs. It is removed in spite of its new place, and
  // firstRef ends up empty.
  parent.whenDestroyed = [&](HookProbe&) { first.object().setParent(nullptr); };
  Ref<Object> firstRef = &first.object(), savedRef = &saved.object();
  h.step();
  // This request concerns one component, not its object. Saving the object therefore does not
  // cancel it: savedsOwn still gets its two hooks, while the other probe on the same object lives
  // on.
  h.world().destroy(savedsOwn);
  h.world().destroy(parent.object());
  journal().clear();
  h.step();
  EXPECT_THAT(journal(),
              ElementsAre("parent:update", "first:update", "saved:update", "savedsOwn:update",
                          "parent:interface", "first:interface", "saved:interface",
                          "savedsOwn:interface", "first:disable", "first:destroy", "parent:disable",
                          "parent:destroy", "savedsOwn:disable", "savedsOwn:destroy"));
  EXPECT_FALSE(firstRef);
  ASSERT_TRUE(savedRef);
  // Only the first probe remains on the saved object, and that object is the only one left in the
  // world. The last frame confirms that it goes on updating as usual.
  EXPECT_EQ(saved.object().components().size(), 1u);
  EXPECT_EQ(h.world().objectCount(), 1u);
  journal().clear();
  h.step();
  EXPECT_THAT(journal(), ElementsAre("saved:update", "saved:interface"));
}

// Destroys its partner when destroyed.
class Linked : public Behaviour {
 public:
  Ref<Object> partner;
  void onDestroy() override {
    journal().push_back(object().name() + ":destroy");
    // The handle is tested first because the partner may be unset, as it is for b in the test
    // below, or already gone. With b the chain of destructions ends.
    if (partner) world().destroy(*partner);
  }
};
ENG_COMPONENT(Linked, 100) {}

TEST(Destruction, HooksThatDestroyMoreRunInTheSameFrame) {
  Harness h;
  Linked& a = h.world().create("a").add<Linked>();
  Linked& b = h.world().create("b").add<Linked>();
  a.partner = &b.object();
  Ref<Object> bRef = &b.object();
  h.step();
  journal().clear();
  h.world().destroy(a.object());
  // b is marked only while a's destroy hook runs, when the end of the frame is already being
  // handled. The pass has to look for new requests until there are none, or b would survive this
  // step.
  h.step();
  EXPECT_THAT(journal(), ElementsAre("a:destroy", "b:destroy"));
  EXPECT_FALSE(bRef);
}

TEST(Find, ByNameAndTagSeeActiveObjectsInCreationOrder) {
  Harness h;
  Object& first = h.world().create("twin");
  Object& second = h.world().create("twin");
  first.setTag("Arbres");
  second.setTag("Arbres");
  EXPECT_EQ(h.find("twin"), &first);
  // Making an object inactive hides it from finds by name and by tag alike, and activating it
  // again brings it back without any new call to setName() or setTag().
  first.setActive(false);
  EXPECT_EQ(h.find("twin"), &second);
  EXPECT_EQ(h.world().findWithTag("Arbres"), &second);
  EXPECT_EQ(h.world().findAllWithTag("Arbres").size(), 1u);
  first.setActive(true);
  EXPECT_EQ(h.world().findAllWithTag("Arbres").size(), 2u);
  second.setName("renamed");
  EXPECT_EQ(h.find("renamed"), &second);
  second.setTag("Untagged");
  EXPECT_EQ(h.world().findAllWithTag("Arbres").size(), 1u);
}

// After removals the rest keep their creation order, and the roots theirs.
TEST(Find, RemovalsLeaveTheRestInCreationOrder) {
  Harness h;
  std::vector<Object*> twins;
  for (int i = 0; i < 6; ++i) {
    Object& o = h.world().create("twin");
    o.setTag("Arbres");
    twins.push_back(&o);
  }
  // Takes three from the front and one from between the survivors, leaving the twins 3 and 5. The
  // name, the tag and the list of roots must each agree on that order.
  for (int i : {0, 1, 2, 4}) h.world().destroy(*twins[i]);
  h.step();
  EXPECT_EQ(h.find("twin"), twins[3]);
  EXPECT_EQ(h.world().findWithTag("Arbres"), twins[3]);
  EXPECT_THAT(h.world().findAllWithTag("Arbres"), ElementsAre(twins[3], twins[5]));
  EXPECT_THAT(h.world().roots(), ElementsAre(twins[3], twins[5]));
  twins[3]->setActive(false);
  EXPECT_EQ(h.find("twin"), twins[5]);
  // A child made a root comes last.
  Object& kid = h.world().create("kid", twins[5]);
  kid.setParent(nullptr);
  EXPECT_THAT(h.world().roots(), ElementsAre(twins[3], twins[5], &kid));
}

// An object that leaves a name or tag and takes it back has its old place.
TEST(Find, AnObjectGivenItsTagBackKeepsItsPlace) {
  Harness h;
  std::vector<Object*> trees;
  for (int i = 0; i < 4; ++i) {
    trees.push_back(&h.world().create("tree"));
    trees.back()->setTag("Arbres");
  }
  trees[1]->setTag("Rochers");
  // Added at the end, trees[1] would now come last among the tagged ones; the expected list has it
  // second, by creation. The same holds for the name that trees[0] gives up and takes back.
  trees[1]->setTag("Arbres");
  trees[0]->setName("stump");
  trees[0]->setName("tree");
  EXPECT_THAT(h.world().findAllWithTag("Arbres"),
              ElementsAre(trees[0], trees[1], trees[2], trees[3]));
  EXPECT_EQ(h.find("tree"), trees[0]);
  h.world().destroy(*trees[0]);
  h.world().destroy(*trees[1]);
  h.step();
  // ElementsAre wants the exact list, so an entry left over from the earlier retagging of trees[1]
  // would show here.
  EXPECT_THAT(h.world().findAllWithTag("Arbres"), ElementsAre(trees[2], trees[3]));
  EXPECT_EQ(h.find("tree"), trees[2]);
}

// The test a find by tag runs is game code: retagging what it sees (here the
// last object of the tag, too) neither breaks the find nor repeats an object.
TEST(Find, ATagFindMayRetagWhatItSees) {
  Harness h;
  std::vector<Object*> trees;
  for (int i = 0; i < 3; ++i) {
    trees.push_back(&h.world().create("tree" + std::to_string(i)));
    trees.back()->setTag("Arbres");
  }
  std::vector<Object*> seen;
  // The predicate refuses each object, so the find has to go through all three, while each call
  // takes the current object out of the very tag being searched. Comparing seen with trees checks
  // that none is skipped or met twice.
  Object* found = h.world().findWithTag("Arbres", [&](Object& o) {
    seen.push_back(&o);
    o.setTag("Untagged");
    return false;
  });
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(seen, trees);
  EXPECT_TRUE(h.world().findAllWithTag("Arbres").empty());
  trees[1]->setTag("Arbres");
  EXPECT_EQ(h.world().findWithTag("Arbres"), trees[1]);
}

TEST(Find, ChildByNameAndPathSeeInactiveChildren) {
  Harness h;
  Object& canvas = h.world().create("Canvas");
  Object& menu = h.world().create("MenuPause", &canvas);
  Object& button = h.world().create("Button", &menu);
  menu.setActive(false);
  EXPECT_EQ(canvas.child("MenuPause"), &menu);
  EXPECT_EQ(canvas.find("MenuPause/Button"), &button);
  // The same menu is found from the canvas two lines above, since child() and the relative find()
  // ignore activity. Once the menu is active, the absolute path works and equals what path()
  // returns.
  EXPECT_EQ(h.find("/Canvas/MenuPause"), nullptr);  // world finds see active objects only
  menu.setActive(true);
  EXPECT_EQ(h.find("/Canvas/MenuPause/Button"), &button);
  EXPECT_EQ(button.path(), "/Canvas/MenuPause/Button");
}

TEST(Identifiers, StartAtOneAndNeverRepeat) {
  Harness h;
  std::set<int32_t> seen;
  for (int i = 0; i < 50; ++i) {
    Probe& p = probe(h.world(), "p");
    EXPECT_GE(p.instanceId(), 1);
    EXPECT_TRUE(seen.insert(p.instanceId()).second);
    // insert() reports false for a number already in the set, so components and objects are
    // checked against each other as well: the loop needs 100 different numbers.
    EXPECT_TRUE(seen.insert(p.object().instanceId()).second);
    // Destroying the pair each round lets the world reuse their storage for the next one. The
    // identifiers must not be reused along with it.
    h.world().destroy(p.object());
    h.step();
  }
}

TEST(Time, ClampsStalledFramesAndScales) {
  Harness h;
  // Ten seconds is far above the limit, so the frame counts as maximumDeltaTime only. The sum
  // checked below proves that the clamped value, not the ten seconds, went into the running time.
  h.world().step(10.0f);
  EXPECT_FLOAT_EQ(h.world().time().unscaledDeltaTime(), Time::maximumDeltaTime);
  // A scale of zero stops the scaled delta but not the unscaled clock, which still gains 0.1. With
  // a scale of 2 the same step gives a delta of 0.2.
  h.world().time().setTimeScale(0.0f);
  h.world().step(0.1f);
  EXPECT_FLOAT_EQ(h.world().time().deltaTime(), 0.0f);
  EXPECT_NEAR(h.world().time().unscaledTime(), Time::maximumDeltaTime + 0.1, 1e-6);
  h.world().time().setTimeScale(2.0f);
  h.world().step(0.1f);
  EXPECT_FLOAT_EQ(h.world().time().deltaTime(), 0.2f);
}

TEST(Operations, NamedOperationsWithIntAndBoolArguments) {
  Harness h;
  Probe& p = probe(h.world(), "p");
  const TypeInfo& type = p.type();
  EXPECT_TRUE(type.invoke(p, "Add", 5));
  // Arguments are passed as integers, and an operation of kind Bool takes 1 as true. An unknown
  // name makes invoke() return false instead of throwing, as the last check shows.
  EXPECT_TRUE(type.invoke(p, "Toggle", 1));
  EXPECT_EQ(p.count, 5);
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(type.operation("Toggle")->arg, ArgKind::Bool);
  EXPECT_TRUE(type.invoke(p, "Reset"));
  EXPECT_EQ(p.count, 0);
  EXPECT_FALSE(type.invoke(p, "NoSuchOperation"));
}

}  // namespace
}  // namespace eng::test
