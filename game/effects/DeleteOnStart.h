#pragma once
// Destroys its object as it starts (what a scene keeps only for editing).
#include "engine/core/Behaviour.h"

class DeleteOnStart : public eng::Behaviour {
 public:
  void onStart() override;
};
