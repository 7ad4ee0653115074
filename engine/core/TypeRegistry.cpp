/*
 * Stores the registered component types and finds them by name or C++ type with a linear scan.
 * Field and operation lookups search a type's own list, then go on through base(), so a derived
 * entry hides a base entry of the same name.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Behaviour.h"

namespace eng {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  for (auto& f : fields)
    if (f.name == fieldName) return &f;
  return base ? base()->field(fieldName) : nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view opName) const {
  for (auto& o : operations)
    if (o.name == opName) return &o;
  return base ? base()->operation(opName) : nullptr;
}

bool TypeInfo::invoke(Behaviour& target, std::string_view opName, int argument) const {
  const OperationInfo* op = operation(opName);
  if (!op) return false;
  op->call(target, argument);
  return true;
}

bool TypeInfo::is(const TypeInfo& other) const {
  // Comparing addresses is enough, since add() refuses a second entry for a type.
  for (const TypeInfo* t = this; t; t = t->base ? t->base() : nullptr)
    if (t == &other) return true;
  return false;
}

TypeRegistry& TypeRegistry::instance() {
  // Built on the first call, so registrations made by static initialisers find it ready whatever
  // their order.
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::add(TypeInfo info) {
  if (find(info.name) || find(info.type))
    throw std::logic_error("component type registered twice: " + info.name);
  // Each entry has its own allocation, so references handed out stay valid when the vector grows.
  types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
  return *types_.back();
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  for (auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  for (auto& t : types_)
    if (t->type == type) return t.get();
  return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
  std::vector<const TypeInfo*> out;
  for (auto& t : types_) out.push_back(t.get());
  return out;
}

void TypeRegistry::throwUnregistered(const char* mangled) {
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : mangled;
  // The demangler allocates with malloc, so free() releases it; on failure the pointer is null,
  // which free() accepts.
  std::free(readable);
  throw std::logic_error("component type not registered: " + name);
}

}  // namespace eng
