#pragma once
// A component whose operations buttons call; it notes each call with the
// phase it ran in.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace eng::test {

class UiProbe : public Behaviour {
 public:
  Ref<Text> out;                   // written by Show
  bool flag = true;                // written by SetFlag
  std::vector<std::string> calls;  // "Show(7)@interface": the call and where it ran

  void onUpdate() override { updateFrame_ = world().time().frameCount(); }
  void onInterface() override { interfaceFrame_ = world().time().frameCount(); }

  void Show(int n);
  void SetFlag(bool on);
  void Fail();

 private:
  void note(const std::string& call);
  uint64_t updateFrame_ = 0;
  uint64_t interfaceFrame_ = 0;
};

}  // namespace eng::test
