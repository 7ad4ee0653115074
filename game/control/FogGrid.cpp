// The process-wide part of the fog: the grid's mapping and its marks.
#include <cmath>

#include "game/control/FogOfWar.h"

bool FogOfWar::IsVisible(glm::vec3 /*position*/) {
  return true;
}

bool FogOfWar::cellOf(glm::vec3 position, int& column, int& row) {
  if (tabPixel.empty() || scale < 1) return false;
  const double c = std::trunc((double(position.x) + offset.x) / scale);
  const double r = std::trunc((double(position.z) + offset.y) / scale);
  // Far outside any grid, or not a place at all: keep the cast defined.
  if (!(std::fabs(c) <= 1e9) || !(std::fabs(r) <= 1e9)) return false;
  column = static_cast<int>(c);
  row = static_cast<int>(r);
  return true;
}

void FogOfWar::markSeen(int column, int row) {
  if (tabPixel.contains(column, row)) tabPixel.set(column, row);
}
