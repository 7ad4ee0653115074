#include "game/demo/DemoCrowd.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"
#include "game/demo/DemoWalker.h"

void DemoCrowd::onStart() {
  if (!figure) return;
  const glm::vec3 centre = transform().position();
  for (int32_t i = 0; i < count; ++i) {
    const glm::vec3 start = centre + glm::vec3(random().range(-halfSize, halfSize), 0.0f,
                                               random().range(-halfSize, halfSize));
    eng::Object& o = world().instantiate(figure, start, glm::quat(1, 0, 0, 0));
    if (auto* walker = o.get<DemoWalker>()) {
      walker->waypoints.clear();
      for (int32_t k = 0; k < std::max(waypoints, 1); ++k)
        walker->waypoints.push_back(
            start + glm::vec3(random().range(-reach, reach), 0.0f, random().range(-reach, reach)));
    }
  }
}

ENG_COMPONENT(DemoCrowd, order::Units) {
  t.field("figure", &DemoCrowd::figure, "template of one figure");
  t.field("count", &DemoCrowd::count, "figures placed at start");
  t.field("halfSize", &DemoCrowd::halfSize, "half the side of their square, world units");
  t.field("reach", &DemoCrowd::reach, "farthest waypoint from a figure's start, world units");
  t.field("waypoints", &DemoCrowd::waypoints, "points each figure walks among");
}
