// The two ground markers and the indicator that lies flat on sloped ground.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/control/SelectedIndicatorBehavior.h"
#include "game/control/ZoneSelection.h"
#include "tests/game/control/SelectionField.h"

namespace control_test {
namespace {

// The parameter is the frame rate handed to the field, so the same timings are checked with coarse
// and fine steps.
class Markers : public SelectionField, public testing::WithParamInterface<int> {
 protected:
  Markers() : SelectionField(GetParam()) {}
  eng::Object& marker(const char* name) {
    // Walking the roots also reaches markers that are still hidden. A missing one throws, so
    // callers can use the reference without a null check.
    for (eng::Object* o : h.world().roots())
      if (o->name() == name) return *o;
    throw std::runtime_error(name);
  }
};

TEST_P(Markers, TheRingGrowsToTenInAThirdOfASecondAndTheMultiMarkerDriftsAsFarAtAnyRate) {
  eng::Object& ring = marker("SelectionZone");
  ZoneSelection& zone = *ring.get<ZoneSelection>();
  zone.Zone({400, 1, 410});
  EXPECT_TRUE(ring.activeSelf());
  EXPECT_EQ(zone.type, 1);
  EXPECT_EQ(ring.transform().localScale(), glm::vec3(1));
  h.runSeconds(0.25);
  EXPECT_TRUE(ring.activeSelf());
  // After a quarter of a second the scale should be 1 + 7.5 = 8.5. The tolerance is one frame's
  // growth, for example 1 at 30 frames a second and 0.5 at 60.
  EXPECT_NEAR(ring.transform().localScale().x, 1 + 30 * 0.25f, 30.0f / float(GetParam()) + 1e-3f);
  h.runSeconds(0.15);
  // Growing from 1 to 10 at 30 a second takes 0.3 seconds, so the checks at 0.25 and 0.4 seconds
  // lie on either side of the moment the ring hides.
  EXPECT_FALSE(ring.activeSelf());
  EXPECT_EQ(ring.transform().position(), glm::vec3(400, 1, 410));

  // 60 frames a second make the reference drift: value from 1 past 3 at 5 a
  // second, value / 5 a frame along x and z.
  float value = 1, reference = 0;
  // Value needs about 0.4 seconds to pass 3, and the steps add up to roughly ten units of drift.
  while (value <= 3) {
    value += 5.0f / 60;
    reference += value / 5;
  }
  eng::Object& multi = marker("ZoneSelectionMultiple");
  multi.get<ZoneSelection>()->Multi({400, 0, 410});
  EXPECT_EQ(multi.transform().position(), glm::vec3(400, 0.1f, 410));
  h.runSeconds(0.6);
  EXPECT_FALSE(multi.activeSelf());
  const glm::vec3 drift = multi.transform().position() - glm::vec3(400, 0.1f, 410);
  // A drift of value / 5 on every frame, whatever the rate, would go about 2.4 times as far at 144
  // frames a second and break the 10% margin.
  EXPECT_NEAR(drift.x, reference, reference * 0.1f) << GetParam() << " frames a second";
  EXPECT_EQ(drift.x, drift.z);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Markers, testing::Values(30, 60, 144));

class MarkerLookup : public SelectionField {};

TEST_F(MarkerLookup, WithoutItsFieldTheMultiMarkerIsFoundByNameThoughItStartsHidden) {
  SelectionBehavior& b = behaviour();
  ASSERT_TRUE(b.zoneSelection);
  EXPECT_FALSE(b.zoneSelection->object().activeSelf());
  // Both the object and its component are cleared, so onStart has to find the marker again by
  // itself.
  b.SelectionZoneMulti.reset();
  b.zoneSelectionMulti.reset();
  b.onStart();
  ASSERT_TRUE(b.zoneSelectionMulti);
  EXPECT_EQ(b.SelectionZoneMulti->name(), "ZoneSelectionMultiple");
}

class Indicator : public SelectionField {};

TEST_F(Indicator, LiesFlatOnGroundNamedTerrainOrPlatformSlopedOnlyAndNotThroughIgnoredLayers) {
  struct Case {
    const char* ground;
    bool ignored;
    bool tilts;
  };
  const Case cases[] = {{"Terrain", false, true},
                        {"PlatformSloped2", false, true},
                        {"Rocher", false, false},
                        {"Terrain", true, false}};
  float x = 350;
  for (const Case& c : cases) {
    // Slopes stay in the world between cases, so each one is placed 10 units further on, clear of
    // the previous 6-unit box.
    x += 10;
    eng::Object& slope = h.world().create(c.ground);
    slope.setLayer(9);
    slope.transform().setPosition({x, 5, 350});
    slope.transform().setEulerAngles({0, 0, 20});
    slope.add<eng::BoxCollider>().size = {6, 1, 6};
    eng::Object& ring = h.world().create("SelectedIndicator");
    ring.transform().setPosition({x, 8, 350});
    SelectedIndicatorBehavior& flat = ring.add<SelectedIndicatorBehavior>();
    // Bit 9 is the layer given to the slope above.
    if (c.ignored) flat.IgnoreLayerMask.bits = 1u << 9;
    h.step(2);
    // Both vectors have length one, so 1 means the ring lies along the slope. An upright ring on
    // this 20 degree slope would give about 0.94.
    const float along = glm::dot(ring.transform().up(), slope.transform().up());
    if (c.tilts) {
      EXPECT_NEAR(along, 1.0f, 1e-4f) << c.ground;
    } else {
      EXPECT_GT(ring.transform().up().y, 1.0f - 1e-6f) << c.ground;
    }
  }
}

}  // namespace
}  // namespace control_test
