// Screen points and world points through the camera (origin bottom left).
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

TEST(Camera, ScreenCentreRayIsForwardAndCornersRoundTrip) {
  Harness h;
  screen().width = 800;
  screen().height = 480;
  Object& o = h.world().create("Main Camera");
  o.setTag("MainCamera");
  Camera& cam = o.add<Camera>();
  o.transform().setPosition({0, 30, -20});
  o.transform().setEulerAngles({60, 0, 0});
  EXPECT_EQ(Camera::main(), &cam);

  const Ray centre = cam.screenPointToRay({400, 240});
  EXPECT_NEAR(centre.direction.y, -0.866f, 1e-3f);
  EXPECT_NEAR(centre.direction.z, 0.5f, 1e-3f);

  // A point seen at the bottom left corner maps back to it.
  const Ray corner = cam.screenPointToRay({0, 0});
  const glm::vec3 ground = corner.at(30.0f / -corner.direction.y);  // where it meets y = 0
  const glm::vec3 back = cam.worldToScreenPoint(ground);
  EXPECT_NEAR(back.x, 0.0f, 0.05f);
  EXPECT_NEAR(back.y, 0.0f, 0.05f);
  EXPECT_GT(back.z, 0.0f);
  // Up on the screen is farther away on the ground.
  const Ray top = cam.screenPointToRay({400, 480});
  EXPECT_GT(top.direction.z, centre.direction.z);
}

}  // namespace
}  // namespace eng::test
