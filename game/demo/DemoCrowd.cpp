/*
 * Fills a rectangle with copies of a template in a single pass at start and does nothing after
 * that. Each copy gets a random place, moved to walkable ground where the navigation finds some,
 * and a random heading. Its own list of waypoints is then shifted so that the round lies about the
 * figure; the walking is left to DemoWalker.
 */
#include "game/demo/DemoCrowd.h"

#include <algorithm>
#include <glm/common.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "game/ExecutionOrder.h"
#include "game/demo/DemoWalker.h"

namespace {
constexpr int32_t kMostFigures = 10000;
constexpr float kGroundSearch = 12.0f;  // world units around a drawn place
}  // namespace

void DemoCrowd::onStart() {
  if (!figure || count <= 0) return;
  if (count > kMostFigures)
    eng::log("DemoCrowd#count: " + std::to_string(count) + " is over 10000");
  const int32_t n = std::min(count, kMostFigures);
  // A negative size counts as 0, which puts the figures on the centre line of that axis. A size of
  // 20 gives draws from -10 to 10.
  const glm::vec2 half = glm::max(areaSize, glm::vec2(0.0f)) * 0.5f;
  eng::Navigation& nav = eng::Navigation::of(world());
  for (int32_t i = 0; i < n; ++i) {
    glm::vec3 at{areaCenter.x + random().range(-half.x, half.x), areaCenter.y,
                 areaCenter.z + random().range(-half.y, half.y)};
    // On the ground, not inside a building.
    if (const auto ground = nav.samplePosition(at, kGroundSearch)) at = *ground;
    const float yaw = random().range(0.0f, 360.0f);
    eng::Object& o = world().instantiate(figure, at, eng::eulerToQuat({0.0f, yaw, 0.0f}));
    auto* walker = o.get<DemoWalker>();
    // An empty round has no middle and would divide by zero below; such a figure keeps its place.
    if (!walker || walker->waypoints.empty()) continue;
    // The round, centred on the figure.
    glm::vec3 middle{0.0f};
    for (const glm::vec3& w : walker->waypoints) middle += w;
    middle /= static_cast<float>(walker->waypoints.size());
    // Waypoints at x 0 and 10 have their middle at 5, so a figure at x 30 shifts them by 25, to 25
    // and 35. Heights stay as the template has them.
    const glm::vec3 shift{at.x - middle.x, 0.0f, at.z - middle.z};
    for (glm::vec3& w : walker->waypoints) w += shift;
  }
}

ENG_COMPONENT(DemoCrowd, order::Units) {
  t.field("figure", &DemoCrowd::figure, "template of each figure, with a DemoWalker");
  t.field("count", &DemoCrowd::count, "figures made at start; 0 to 10000");
  t.field("areaCenter", &DemoCrowd::areaCenter, "centre of the rectangle, world units");
  t.field("areaSize", &DemoCrowd::areaSize, "size of the rectangle along x and z, world units");
}
