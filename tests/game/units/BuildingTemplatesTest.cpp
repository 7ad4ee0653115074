// The building templates of both sides: each kind stands on its side's model,
// and its collider and navigation obstacle cover that model's footprint, so
// that units neither walk into a building nor stop short of one.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>
#include <string>

#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/model/ModelInstance.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/PhysicsLayers.h"
#include "tests/support/Harness.h"

namespace {

struct Kind {
  const char* name;
  int32_t typeObjet;
};
constexpr Kind kinds[] = {{"QG", -1},   {"Hute", 1},  {"SawHill", 2},
                          {"Tower", 3}, {"Forge", 4}, {"Chaudron", 5}};

// The model's extent across the ground (x and z), from the meshes of its top nodes.
std::pair<glm::vec2, glm::vec2> footprint(const eng::Model& model) {
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (int root : model->roots) {
    const eng::ModelNode& node = model->nodes[root];
    if (node.mesh < 0) continue;
    for (const eng::ModelPrimitive& p : model->meshes[node.mesh])
      for (glm::vec3 v : p.mesh->positions) {
        const glm::vec3 w = node.position + node.rotation * (node.scale * v);
        lo = glm::min(lo, glm::vec2(w.x, w.z));
        hi = glm::max(hi, glm::vec2(w.x, w.z));
      }
  }
  return {lo, hi};
}

TEST(BuildingTemplates, EveryKindOnBothSidesStandsOnItsSidesModelWithinItsFootprint) {
  eng::test::Harness h;
  for (int side : {1, 2})
    for (const Kind& k : kinds) {
      const std::string path = std::string("BatimentPrefab/") + k.name + (side == 2 ? "Enemy" : "");
      SCOPED_TRACE(path);
      eng::Object& o = h.world().instantiate(eng::Template::load(path));
      const auto* record = o.get<ControlBatimentHandler>();
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->typeObjet, k.typeObjet);
      EXPECT_EQ(record->numeroEquipe, side);
      EXPECT_EQ(record->activerSaisie, side == 1);
      EXPECT_EQ(o.layer(), side == 1 ? layer::Team1 : layer::Team2);
      for (const char* child :
           {"SelectedIndicator", "Ombre", "Smoke", "Fire", "ParticuleDestruction"})
        EXPECT_NE(o.child(child), nullptr) << child;

      const auto* instance = o.get<eng::ModelInstance>();
      ASSERT_NE(instance, nullptr);
      EXPECT_EQ(instance->model->path,
                std::string("Models/Buildings/") + k.name + std::to_string(side));
      const int node = instance->model->nodeIndex(k.name);
      ASSERT_GE(node, 0);
      EXPECT_GE(instance->model->nodes[node].distantMesh, 0) << "a lighter mesh for far views";

      // Collider and obstacle share one ground rectangle (the Tower's collider
      // is lower, under its arrows), which covers the model to within half a
      // unit (a banner's cloth) and is no more than a unit wider on any side.
      const auto* box = o.get<eng::BoxCollider>();
      const auto* obstacle = o.get<eng::NavMeshObstacle>();
      ASSERT_NE(box, nullptr);
      ASSERT_NE(obstacle, nullptr);
      for (int axis : {0, 2}) {
        EXPECT_EQ(box->size[axis], obstacle->size[axis]);
        EXPECT_EQ(box->center[axis], obstacle->center[axis]);
      }
      EXPECT_EQ(o.transform().localScale(), glm::vec3(1));
      const auto [lo, hi] = footprint(instance->model);
      const glm::vec2 c(box->center.x, box->center.z), half(box->size.x / 2, box->size.z / 2);
      for (int axis : {0, 1}) {
        SCOPED_TRACE(axis == 0 ? "x" : "z");
        EXPECT_GE(lo[axis], c[axis] - half[axis] - 0.5f);
        EXPECT_LE(hi[axis], c[axis] + half[axis] + 0.5f);
        EXPECT_LE(lo[axis], c[axis] - half[axis] + 1.0f);
        EXPECT_GE(hi[axis], c[axis] + half[axis] - 1.0f);
      }
    }
  h.step();
}

}  // namespace
