/*
 * Looks up parts of a unit by name and switches them or their renderers. Two helpers see direct
 * children, the other two recurse through the whole tree.
 */
#include "game/units/UnitParts.h"

#include "engine/core/MeshRenderer.h"

namespace unitparts {

void showChild(eng::Object& unit, std::string_view name, bool shown) {
  if (eng::Object* c = unit.child(name)) c->setActive(shown);
}

bool childActive(const eng::Object& unit, std::string_view name) {
  const eng::Object* c = unit.child(name);
  return c && c->activeSelf();
}

eng::Object* findPart(eng::Object& unit, std::string_view name) {
  // A child is tested before its own subtree, and that subtree before the next sibling; the
  // starting object itself is not tested.
  for (eng::Object* c : unit.children()) {
    if (c->name() == name) return c;
    if (eng::Object* found = findPart(*c, name)) return found;
  }
  return nullptr;
}

void setRenderersEnabled(eng::Object& body, bool enabled) {
  for (eng::MeshRenderer* r : body.getAll<eng::MeshRenderer>()) r->setEnabled(enabled);
  for (eng::Object* c : body.children()) setRenderersEnabled(*c, enabled);
}

}  // namespace unitparts
