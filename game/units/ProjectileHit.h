#pragma once
// What a projectile does to the object it touches: a unit in play or a
// building loses the projectile's damage. Shared by the arrow and the fireball.
#include <cstdint>

namespace eng {
class Collider;
}

// The touched collider's object, or else the object owning its body, takes
// the damage when it carries a unit (only while `actif`) or a building
// behaviour. Anything else is left alone.
void hurtByProjectile(eng::Collider& touched, int32_t damage);
