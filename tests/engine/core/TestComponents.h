#pragma once
// Small components that record what the engine did to them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace eng::test {

// Every hook call, in order, as "name:hook".
std::vector<std::string>& journal();

class Probe : public Behaviour {
 public:
  std::string label = "probe";
  int32_t count = 0;
  float speed = 0.0f;
  bool flag = false;
  glm::vec3 offset{0.0f};
  Ref<Object> target;
  std::vector<int32_t> numbers;
  Template spawn;
  bool destroySelfInUpdate = false;
  int updates = 0;
  int interfaces = 0;

  void onCreate() override { note("create"); }
  void onStart() override { note("start"); }
  void onUpdate() override;
  void onInterface() override {
    ++interfaces;
    note("interface");
  }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

  void Add(int n) { count += n; }
  void Toggle(bool on) { flag = on; }
  void Reset() { count = 0; }

 private:
  void note(const char* hook) { journal().push_back(label + ":" + hook); }
};

// Runs after Probe in every phase.
class LateProbe : public Probe {};

// A probe that also runs the test's own game code in its disable and destroy hooks.
class HookProbe : public Probe {
 public:
  std::function<void(HookProbe&)> whenDisabled, whenDestroyed;

  void onDisable() override {
    Probe::onDisable();
    if (whenDisabled) whenDisabled(*this);
  }
  void onDestroy() override {
    Probe::onDestroy();
    if (whenDestroyed) whenDestroyed(*this);
  }
};

}  // namespace eng::test
