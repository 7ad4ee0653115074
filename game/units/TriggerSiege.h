#pragma once
// The drop-off beside the headquarters: a unit that walks into its trigger
// hands over what it carries (only Peons carry anything).
#include "engine/core/Behaviour.h"

class TriggerSiege : public eng::Behaviour {
 public:
  void onTriggerEnter(eng::Collider& other) override;
};
