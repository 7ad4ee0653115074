#pragma once
// A back-end service plugged into the frame (physics, navigation, input,
// animation, drawing). The world calls each service at every phase, in the
// order the services were added.
namespace eng {

class World;

enum class Phase {
  Input,       // 1. read or inject input
  Physics,     // 2. fixed steps of 0.02 s, each followed by its contact reports
  Navigation,  // 3. crowd update; transforms follow agents
  // 4. creation and start hooks, 5. updates, 6. timed sequences, 7. interface pass
  Animation,   // 8. sample clips
  EndOfFrame,  // 9. after destruction and any scene load
  Draw,        // 10. draw the frame
};

class Service {
 public:
  virtual ~Service() = default;
  virtual void onPhase(Phase phase, World& world) = 0;
  // A scene is about to be unloaded / has been loaded.
  virtual void onSceneUnloading(World&) {}
  virtual void onSceneLoaded(World&) {}
};

}  // namespace eng
