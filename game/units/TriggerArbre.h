#pragma once
// A tree: a Peon sent to it chops when it walks into its trigger, and each
// chop sinks the tree by 1 a second later; it goes after its last chop. Its
// per-frame work may start switched off: the first Peon's touch switches it on.
#include <cstdint>

#include "engine/core/Behaviour.h"

class TriggerArbre : public eng::Behaviour {
 public:
  int32_t vieAbre = 5;     // editor: chops left
  int32_t oldVieAbre = 5;  // editor: chops already shown by sinking
  float dt = 0;            // seconds since the last chop not yet shown

  void onUpdate() override;
  void onTriggerEnter(eng::Collider& other) override;
  // A Peon already standing in the trigger when sent to the tree chops too.
  void onTriggerStay(eng::Collider& other) override;

 private:
  void touchedBy(eng::Collider& other, bool staying);
};
