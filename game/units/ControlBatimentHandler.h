#pragma once
// The building record: one on every building of either side. Its code is
// split by topic: ControlBatimentHandler.cpp (start, registration, the
// per-frame work, the hut's production, damage), ...Tower.cpp (the tower's
// search and shots), ...Destruction.cpp (the fall, the destruction routine
// and the counters it gives back).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/units/GameObjectRTS.h"

class ControlBatimentHandler : public eng::Behaviour {
 public:
  float dt = 0;                    // seconds since the last building tick
  float dtAction = 0;              // level time of the tower's last search
  float newUnitTime = 0;           // editor: enemy hut: seconds between two warriors
  float timeBeforeCreateUnit = 0;  // enemy hut: seconds left before the next warrior
  float deleteUnder = -9;          // editor: height below which a fallen building is removed
  int32_t posX = -7;               // enemy hut: offset of the next warrior
  int32_t posZ = -7;
  bool activerSaisie = false;       // editor: the player may select it
  bool actif = true;                // editor: standing; false once destroyed
  bool init = true;                 // editor: registration pending
  int32_t ID = -1;                  // instance identifier, from registration
  int32_t vie = 100;                // editor: life points; vieMax at start
  int32_t vieMax = 0;               // editor: full life
  int32_t numeroEquipe = -1;        // editor: 1 the player, 2 the enemy
  int32_t numeroBatiment = 0;       // editor: number in the village record
  int32_t typeObjet = 10;           // editor: -1 headquarters, 1 Hute ... 5 Chaudron, 10 unset
  eng::Template projectile1;        // editor: the tower's arrow
  int32_t rayDistance = 30;         // editor: tower detection radius
  int32_t vitesseProjectile = 150;  // editor: tower arrow force
  int32_t tailleObjet = 1;          // editor: widens attackers' melee reach
  eng::Ref<eng::Object> myTransform;
  int32_t nbAttaque = 0;  // arrows shot at the current target
  GameObjectRTS adversaire;

  // Tower searches whose proximity call failed, over every building.
  static inline int32_t nbNull = 0;

  // Engine hooks.
  void onStart() override;
  void onUpdate() override;
  // The destruction routine: the once-only bookkeeping of a building that goes,
  // then its hand-over for removal once it has sunk below deleteUnder.
  void onDestroy() override;

  // Damage, from blows, blasts, arrows and fireballs; also on a fallen building.
  void attaquer1(int32_t degat);
  // Show the child "Fire", "Smoke" or "ParticuleDestruction" when there is one.
  void allumerFeu();
  void allumerFumee();
  void allumerFumeeDestruction();
  // The tower's search: fills the first target slot with the nearest enemy
  // within rayDistance, through the proximity worker.
  void rechercheAdversaire();

 private:
  void inscrire();  // the first frame's registration
  // Enemy hut: one warrior at the next place of its rows, or at the nearest
  // ground when that place is off the navigation mesh.
  void produireGuerrier();
  void tourTirer();  // tower: the once-a-second search and shot
  void tirerFleche(eng::Object& cible);
  void donnerCompteurs();  // gives back what this building counted for
  void afficherEnfant(const char* nom);
  bool compte_ = false;            // start counted it in its side's buildings
  bool hausseMaxi_ = false;        // this player's hut added its 15 to nbPersoMaxi
  bool guerrierManquant_ = false;  // the warrior template failed to load (told once)
};
