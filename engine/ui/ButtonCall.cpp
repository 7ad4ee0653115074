/*
 * Resolves, calls and loads the operations bound to a button. Loading checks the type, the
 * operation and the argument at once and leaves the target to a deferred step. The call stores
 * names and a reference, not a component pointer, so receiver() looks the component up again at
 * every invoke().
 */
#include "engine/ui/ButtonCall.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

Behaviour* ButtonCall::receiver() const {
  Object* o = target.get();
  const TypeInfo* type = TypeRegistry::instance().find(component);
  return o && type ? o->component(*type) : nullptr;
}

bool ButtonCall::invoke() const {
  Behaviour* r = receiver();
  if (!r) {
    log("Button#onClick: no " + component + " for " + operation);
    return false;
  }
  if (!r->type().invoke(*r, operation, argument)) {
    log("Button#onClick: " + component + " has no operation " + operation);
    return false;
  }
  return true;
}

void FieldTraits<ButtonCall>::read(ButtonCall& out, const DataValue& v, LoadContext& ctx) {
  if (v.kind() != DataValue::Kind::Object)
    throw DataError("expected {target, component, operation, argument}, found " + v.describe());
  // Rejects stray keys before looking for missing ones, so a misspelt key is reported by its own
  // name.
  for (const std::string& key : v.keys())
    if (key != "target" && key != "component" && key != "operation" && key != "argument")
      throw DataError("unknown button call key \"" + key + "\"");
  for (const char* key : {"target", "component", "operation"})
    if (!v.has(key)) throw DataError(std::string("button call without \"") + key + "\"");

  out.component = v.member("component").asString();
  out.operation = v.member("operation").asString();
  const TypeInfo* type = TypeRegistry::instance().find(out.component);
  if (!type) throw DataError("unknown component type \"" + out.component + "\"");
  const OperationInfo* op = type->operation(out.operation);
  if (!op) throw DataError(out.component + " has no operation \"" + out.operation + "\"");

  const bool given = v.has("argument");
  // Both directions are errors: otherwise an argument for an operation without one would be
  // silently dropped, and a missing one would pass as 0.
  if (op->arg == ArgKind::None && given) throw DataError(out.operation + " takes no argument");
  if (op->arg != ArgKind::None && !given) throw DataError(out.operation + " needs an argument");
  out.argument = 0;
  if (op->arg == ArgKind::Bool) {
    out.argument = v.member("argument").asBool() ? 1 : 0;
  } else if (op->arg == ArgKind::Int) {
    FieldTraits<int32_t>::read(out.argument, v.member("argument"), ctx);
  }

  ButtonCall* slot = &out;  // the component outlives its own load
  const TypeInfo* wanted = type;
  // Runs later with the object found for the path; it writes through the address of out, so the
  // entry must stay where it is until then.
  ctx.deferObject(v.member("target").asString(), [slot, wanted](Object* target) {
    if (!target) throw DataError("a button call needs a target object");
    if (!target->component(*wanted))
      throw DataError("\"" + target->name() + "\" has no " + wanted->name);
    slot->target = target;
  });
}

}  // namespace eng
