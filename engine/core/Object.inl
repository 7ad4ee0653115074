#pragma once
// Template members of Object that need the component and registry types.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

template <class T>
T* Object::getRegistered() const {
  static const TypeInfo& want = TypeRegistry::instance().of<T>();
  for (const auto& c : components_)
    if (c->type().is(want)) return static_cast<T*>(c.get());
  return nullptr;
}

template <class T>
T* Object::getInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = get<T>()) return own;
  for (Object* c : children_)
    if (T* found = c->getInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
T& Object::add() {
  // Types register once, at start-up, and stay: look T up once.
  static const TypeInfo& type = TypeRegistry::instance().of<T>();
  return static_cast<T&>(add(type));
}

}  // namespace eng
