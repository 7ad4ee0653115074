// The demo crowd: a thousand figures spread over a wide map, each walking its
// own round, of which the demo camera sees a fraction (the scene that window
// and frame measurements use).
#include "game/demo/DemoCrowd.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/demo/DemoWalker.h"
#include "tests/support/Harness.h"

namespace {

TEST(DemoCrowd, AThousandFiguresWalkTheirOwnRoundsAndTheCameraSeesAboutOneHundredAndFifty) {
  // A fixed seed: how many of the scattered figures fall in view varies by draw.
  eng::Random::setRunSeed(20261230);
  eng::test::Harness h;
  h.load("DemoCrowd");
  const auto* crowd = h.world().findComponent<DemoCrowd>();
  ASSERT_NE(crowd, nullptr);
  h.step(2);  // made, then started
  const auto& walkers = h.world().componentsOfType(eng::TypeRegistry::instance().of<DemoWalker>());
  ASSERT_EQ(walkers.size(), 1000u);

  std::vector<glm::vec3> homes;
  for (eng::Behaviour* b : walkers) {
    const glm::vec3 p = b->transform().position();
    EXPECT_LE(std::abs(p.x - crowd->areaCenter.x), crowd->areaSize.x * 0.5f + 0.5f);
    EXPECT_LE(std::abs(p.z - crowd->areaCenter.z), crowd->areaSize.y * 0.5f + 0.5f);
    const auto* agent = b->object().get<eng::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->isOnNavMesh());
    // Its round is centred on where it was put.
    glm::vec3 middle{0.0f};
    const auto& round = static_cast<DemoWalker*>(b)->waypoints;
    for (const glm::vec3& w : round) middle += w;
    middle /= static_cast<float>(round.size());
    EXPECT_LT(glm::distance(glm::vec2(middle.x, middle.z), glm::vec2(p.x, p.z)), 1.0f);
    homes.push_back(p);
  }

  h.runSeconds(1.0);
  const eng::Camera* cam = eng::Camera::main();
  ASSERT_NE(cam, nullptr);
  const eng::Screen& screen = eng::screen();
  int seen = 0, walked = 0;
  for (size_t i = 0; i < walkers.size(); ++i) {
    const glm::vec3 p = walkers[i]->transform().position();
    const glm::vec3 s = cam->worldToScreenPoint(p + glm::vec3(0, 1, 0));
    if (s.z > cam->nearClip && s.z < cam->farClip && s.x >= 0 && s.x <= screen.width && s.y >= 0 &&
        s.y <= screen.height)
      ++seen;
    if (glm::distance(p, homes[i]) > 1.0f) ++walked;
  }
  EXPECT_GT(seen, 110);
  EXPECT_LT(seen, 190);
  EXPECT_GT(walked, 900);
}

}  // namespace
