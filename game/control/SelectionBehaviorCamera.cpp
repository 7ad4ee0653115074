#include "game/control/SelectionBehavior.h"

float SelectionBehavior::pitchFor(float height) {
  return 35.0f + 0.5f * height;
}
void SelectionBehavior::startCamera() {}
bool SelectionBehavior::moveCamera() {
  return false;
}
