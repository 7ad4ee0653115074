#include "Orc.h"

#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include "OrcKit.h"
#include "Tint.h"

namespace modelgen {
namespace {

const glm::vec4 kWood{0.50f, 0.33f, 0.17f, 1.0f};
const glm::vec4 kGrip{0.30f, 0.19f, 0.10f, 1.0f};
const glm::vec4 kIron{0.42f, 0.42f, 0.45f, 1.0f};

// Along +y from the grip: a handle thickening into a spiked head.
MeshBuilder club() {
  MeshBuilder m;
  const std::vector<glm::vec2> profile = {{0, -0.1f},    {0.028f, -0.1f}, {0.03f, 0.2f},
                                          {0.06f, 0.3f}, {0.085f, 0.48f}, {0.075f, 0.6f},
                                          {0, 0.64f}};
  m.lathe(placeAt({0, 0, 0}), profile, 6, [](int segment, int band) {
    return band < 2 ? kGrip : tone(kWood, 1.0f + 0.08f * noise(7, segment, band));
  });
  for (int k = 0; k < 4; ++k) {
    const float a = 90.0f * k + 45.0f, y = k % 2 ? 0.38f : 0.5f;
    const float r = 0.07f, rad = glm::radians(a);
    m.spike(placeAt({r * std::cos(rad), y, r * std::sin(rad)}, {0, -a, -90}), 0.022f, 0.08f, 4,
            kIron);
  }
  return m;
}

MeshBuilder distantClub() {
  MeshBuilder m;
  m.lathe(placeAt({0, 0, 0}),
          {{0, -0.1f}, {0.03f, -0.1f}, {0.03f, 0.2f}, {0.085f, 0.48f}, {0, 0.64f}}, 5,
          [](int, int band) { return band < 2 ? kGrip : kWood; });
  return m;
}

}  // namespace

OrcColours orcTeam(int team) {
  OrcColours c;
  if (team == 1) {
    c.tunic = {0.15f, 0.32f, 0.75f, 1.0f};
    c.accent = {0.35f, 0.6f, 1.0f, 1.0f};
  } else {
    // Orange rather than red: for a player without green cones a red tunic
    // turns the olive of the grass and of the orcs' own skin, while orange
    // stays a bright yellow there, far from both and from the player's blue.
    c.tunic = {1.0f, 0.55f, 0.05f, 1.0f};
    c.accent = {1.0f, 0.78f, 0.3f, 1.0f};
  }
  return c;
}

ModelSpec orc(const OrcColours& c) {
  Outfit o;
  o.colours = c;
  ModelSpec s = orcBody(o);
  // Gripped in the fist, pointing forward and a little down; the arm's swing does the rest.
  wield(s, "ArmR", {"Club", club(), distantClub()}, {0, -0.59f, 0.02f}, euler(107.0f),
        euler(180.0f));
  return s;
}

}  // namespace modelgen
