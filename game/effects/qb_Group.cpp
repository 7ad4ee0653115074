/*
 * Registers the group's fields and operations, and changes the scene only by adopting objects or
 * destroying the group.
 */
#include "game/effects/qb_Group.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"

ENG_COMPONENT(qb_Group, order::Effects) {
  t.field("groupName", &qb_Group::groupName, "the group's name");
  t.field("visible", &qb_Group::visible, "shown");
  t.field("frozen", &qb_Group::frozen, "frozen");
  t.op("Hide", &qb_Group::Hide);
  t.op("Show", &qb_Group::Show);
  t.op("Freeze", &qb_Group::Freeze);
  t.op("UnFreeze", &qb_Group::UnFreeze);
  t.op("CleanUp", &qb_Group::CleanUp);
}

void qb_Group::AddObject(eng::Object& newObject) {
  newObject.setParent(&object(), true);
}

void qb_Group::CleanUp() {
  // Takes the group's own object, and with it this component, not just the members.
  world().destroy(object());
}
