/*
 * Sets the process-wide folders and services for a headless world, then advances that world in
 * whole frames of fixed length.
 */
#include "tests/support/Harness.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/input/InputSystem.h"
#include "engine/notify/Notifications.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/UserDataDir.h"

namespace eng::test {

// The folders and stores are set before the world exists, so that it starts with them in place.
Harness::Harness(int fps) : fps_(fps) {
  Assets::setRoot(VASKOR_SOURCE_ASSETS);
  Assets::addSceneFolder(VASKOR_TEST_SCENES);
  Assets::addResourceFolder(VASKOR_TEST_RESOURCES);
  PrefStore::open(data_.path());
  setCurrentUserDataDir(data_.path());
  Notifications::setStorageFolder(data_.path());
  AudioSystem::setOutput(AudioOutput::Silent);  // tests never need a sound card
  world_ = std::make_unique<World>();
  InputSystem::of(*world_);  // so that injected and fed input reaches the game
}

Harness::~Harness() {
  world_.reset();
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) world_->step(frameTime());
}

void Harness::runSeconds(double seconds) {
  // Rounds up to whole frames: at 60 fps, 0.51 s is 30.6 and runs 31. The 1e-9 absorbs rounding
  // error just above a whole number.
  step(static_cast<int>(std::ceil(seconds * fps_ - 1e-9)));
}

}  // namespace eng::test
