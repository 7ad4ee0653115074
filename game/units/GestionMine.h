#pragma once
// On a mine's trigger object: whether a Peon is inside. A mine holds one Peon
// at a time; the others wait in front of it.
#include "engine/core/Behaviour.h"

class GestionMine : public eng::Behaviour {
 public:
  bool isEmpty = true;  // no Peon inside

  void onStart() override;
};
