#include "Markers.h"

namespace modelgen {

// Each sits a little above y = 0 so it does not flicker against the ground under the unit.
ModelSpec shadow() {
  MeshBuilder m;
  m.ring(placeAt({0, 0.02f, 0}), 0.0f, 0.7f, 24, {0, 0, 0, 0.45f});
  ModelSpec s = ModelSpec::single("Shadow", std::move(m));
  s.blend = true;
  return s;
}

ModelSpec ring() {
  MeshBuilder m;
  m.ring(placeAt({0, 0.03f, 0}), 0.8f, 1.0f, 40, {0.72f, 1.0f, 0.18f, 0.9f});
  ModelSpec s = ModelSpec::single("Ring", std::move(m));
  s.blend = true;
  return s;
}

}  // namespace modelgen
