#pragma once
// The menu's falling coins: a copy of the coin template every half second
// (in the first frame after more than 0.5 s), at a random point of a small
// box above the menu's ground, turned as this object is.
#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

class MenuCreerCoins : public eng::Behaviour {
 public:
  eng::Template PrefabCoins;  // the coin; none: nothing is made
  float dt = 0.0f;            // scaled seconds since the last coin

  void onUpdate() override;

 private:
  bool warned_ = false;
};
