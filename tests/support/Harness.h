#pragma once
// Headless test harness: a world on the simulated clock, the game's assets
// plus tests/scenes, a preference store and notifications in a temporary
// folder, and silent audio.
#include <string>

#include "engine/core/World.h"
#include "tests/support/TempDir.h"

namespace eng::test {

class Harness {
 public:
  explicit Harness(int fps = 60);
  ~Harness();

  World& world() { return *world_; }
  const std::filesystem::path& dataDir() const { return data_.path(); }

  // Loads a scene now (throws LoadError).
  void load(const std::string& scene) { world_->loadSceneNow(scene); }
  // Runs frames of 1/fps unscaled seconds each.
  void step(int frames = 1);
  void runSeconds(double seconds);

  Object* find(std::string_view name) const { return world_->find(name); }
  template <class T>
  T* component(std::string_view objectName) const {
    Object* o = find(objectName);
    return o ? o->get<T>() : nullptr;
  }

  float frameTime() const { return 1.0f / static_cast<float>(fps_); }

 private:
  int fps_;
  TempDir data_;
  std::unique_ptr<World> world_;
};

}  // namespace eng::test
