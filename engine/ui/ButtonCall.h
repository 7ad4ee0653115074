#pragma once
// One operation a button calls when clicked: a named operation of a
// component, with its argument. In data files:
//   {"target": "/Canvas/MenuPause", "component": "GestionJeu",
//    "operation": "BtnClosePanelAds", "argument": false}
// The component type must be registered, the operation must be one of its
// (or its base's), and "argument" is given exactly when the operation takes
// one: a whole number for an int, true or false for a bool. The target path
// must name an object that carries that component; each is a load error.
#include <cstdint>
#include <string>

#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"

namespace eng {

class Behaviour;
class Object;

struct ButtonCall {
  Ref<Object> target;     // the object that holds the component
  std::string component;  // registered type name, such as "GestionJeu"
  std::string operation;  // operation name, such as "Pause"
  int32_t argument = 0;   // for int operations; bool operations get 0 or 1

  // The first component of that type on the target, or nullptr when either is gone.
  Behaviour* receiver() const;
  // Calls the operation; false (and a log line) when the receiver or the operation is missing.
  bool invoke() const;
};

template <>
struct FieldTraits<ButtonCall> {
  static std::string name() { return "button call"; }
  static void read(ButtonCall& out, const DataValue& v, LoadContext& ctx);
};

}  // namespace eng
