#include "tests/engine/ui/UiProbe.h"

#include <stdexcept>

#include "engine/core/TypeRegistry.h"

namespace eng::test {

void UiProbe::note(const std::string& call) {
  // In the interface pass, this frame's update and interface hooks have both run
  // (this probe's order is below the buttons').
  const uint64_t now = world().time().frameCount();
  const bool inInterface = updateFrame_ == now && interfaceFrame_ == now;
  calls.push_back(call + (inInterface ? "@interface" : "@elsewhere"));
}

void UiProbe::Show(int n) {
  note("Show(" + std::to_string(n) + ")");
  if (Text* t = out.get()) t->text = std::to_string(n);
}

void UiProbe::SetFlag(bool on) {
  note(on ? "SetFlag(true)" : "SetFlag(false)");
  flag = on;
}

void UiProbe::Fail() {
  note("Fail()");
  throw std::runtime_error("no gold");
}

ENG_COMPONENT(UiProbe, 100) {
  t.field("out", &UiProbe::out, "text written by Show");
  t.field("flag", &UiProbe::flag);
  t.op("Show", &UiProbe::Show);
  t.op("SetFlag", &UiProbe::SetFlag);
  t.op("Fail", &UiProbe::Fail);
}

}  // namespace eng::test
