/*
 * Registers the probes with the fields and operations that can be reached by name, and holds the
 * journal they write to. The derived probes inherit Probe's entries, so one added there serves all
 * three.
 */
#include "tests/engine/core/TestComponents.h"

#include "engine/core/TypeRegistry.h"

namespace eng::test {

std::vector<std::string>& journal() {
  // Built on first use and kept between tests, so a test clears it before checking.
  static std::vector<std::string> j;
  return j;
}

void Probe::onUpdate() {
  ++updates;
  note("update");
  if (destroySelfInUpdate) world().destroy(object());
}

ENG_COMPONENT(Probe, 100) {
  t.field("label", &Probe::label, "name written in the journal");
  t.field("count", &Probe::count);
  t.field("speed", &Probe::speed, "units per second");
  t.field("flag", &Probe::flag);
  t.field("offset", &Probe::offset);
  t.field("target", &Probe::target);
  t.field("numbers", &Probe::numbers);
  t.field("spawn", &Probe::spawn);
  t.field("destroySelfInUpdate", &Probe::destroySelfInUpdate);
  t.op("Add", &Probe::Add);
  t.op("Toggle", &Probe::Toggle);
  t.op("Reset", &Probe::Reset);
}

ENG_COMPONENT(LateProbe, 200) {
  t.inherit<Probe>();
}

ENG_COMPONENT(HookProbe, 100) {
  t.inherit<Probe>();
}

}  // namespace eng::test
