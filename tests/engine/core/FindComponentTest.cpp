// The world's lookup of a component by type, as the renderer asks for the sun
// every frame.
#include <gtest/gtest.h>

#include "engine/core/DirectionalLight.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/core/SealedMemory.h"
#include "tests/engine/core/TestComponents.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

TEST(FindComponent, SeesTheEarliestActiveAndEnabledOfTheTypeOrASubtype) {
  Harness h;
  World& w = h.world();
  EXPECT_EQ(w.findComponent<Probe>(), nullptr);  // asked before any probe exists
  // A type met with no component left tells what it is once it has one again.
  w.destroy(w.create("gone").add<HookProbe>().object());
  h.step();
  EXPECT_EQ(w.findComponent<Probe>(), nullptr);

  LateProbe& late = w.create("late").add<LateProbe>();  // a subtype, made first
  Probe& plain = w.create("plain").add<Probe>();
  HookProbe& hook = w.create("hook").add<HookProbe>();
  EXPECT_EQ(w.findComponent<Probe>(), &late);
  EXPECT_EQ(w.findComponent<LateProbe>(), &late);
  EXPECT_EQ(w.findComponent<HookProbe>(), &hook);
  EXPECT_EQ(w.findComponent<Behaviour>(), &late);  // an unregistered base
  late.setEnabled(false);
  EXPECT_EQ(w.findComponent<Probe>(), &plain);
  plain.object().setActive(false);
  EXPECT_EQ(w.findComponent<Probe>(), &hook);
  EXPECT_EQ(w.findComponent<LateProbe>(), nullptr);
  EXPECT_EQ(w.findComponent<DirectionalLight>(), nullptr);

  // Destroyed, it is found until the end of the frame.
  late.setEnabled(true);
  w.destroy(late.object());
  EXPECT_EQ(w.findComponent<Probe>(), &late);
  h.step();
  EXPECT_EQ(w.findComponent<Probe>(), &hook);
  EXPECT_EQ(w.findComponent<LateProbe>(), nullptr);
}

// A component on a memory page of its own, which a test can make unreadable.
class Sealed : public Sealable<Behaviour> {};
ENG_COMPONENT(Sealed, 100) {}

// Once a type has been asked for, a lookup reads the lists of the matching
// types only, whatever else the world holds: here it must not touch the
// sealed crowd made before the sun.
TEST(FindComponent, ALookupReadsOnlyTheListsOfTypesThatMatch) {
  Harness h;
  World& w = h.world();
  std::vector<Sealed*> crowd;
  for (int i = 0; i < 500; ++i) crowd.push_back(&w.create("unit").add<Sealed>());
  EXPECT_EQ(w.findComponent<DirectionalLight>(), nullptr);
  DirectionalLight& sun = w.create("Sun").add<DirectionalLight>();
  Sealed::seal(crowd, true);
  EXPECT_EQ(w.findComponent<DirectionalLight>(), &sun);
  sun.setEnabled(false);
  EXPECT_EQ(w.findComponent<DirectionalLight>(), nullptr);
  Sealed::seal(crowd, false);
}

}  // namespace
}  // namespace eng::test
