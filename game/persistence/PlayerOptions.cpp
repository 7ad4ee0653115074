#include "game/persistence/PlayerOptions.h"

void PlayerOptions::load() {}
void PlayerOptions::save() {}
void PlayerOptions::apply() {}
int32_t PlayerOptions::langue() {
  return 0;
}
void PlayerOptions::requestFullScreen() {}
