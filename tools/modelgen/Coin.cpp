#include "Coin.h"

#include "MeshBuilder.h"
#include "Tint.h"

namespace modelgen {
namespace {

const glm::vec4 kGold{0.98f, 0.77f, 0.20f, 1.0f};
const glm::vec4 kDeepGold{0.82f, 0.58f, 0.12f, 1.0f};

}  // namespace

ModelSpec coin() {
  MeshBuilder m;
  // Turned on its edge: the lathe's axis runs along z, so a spin about y shows both faces.
  // A thin disc with a rim a little thicker than the face, so the light picks out its edge.
  m.lathe(placeAt({0, 0, 0}, {90, 0, 0}),
          {{0, -0.07f}, {0.48f, -0.07f}, {0.6f, -0.1f}, {0.6f, 0.1f}, {0.48f, 0.07f}, {0, 0.07f}},
          16, [](int, int band) { return band == 2 ? kDeepGold : kGold; });
  return ModelSpec::single("Coin", std::move(m));
}

}  // namespace modelgen
