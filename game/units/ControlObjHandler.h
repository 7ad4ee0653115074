#pragma once
// The unit record: one on every unit of either side. Its code is split by
// topic: ControlObjHandlerStart.cpp (start, registration, life bar),
// ...Behaviour.cpp (the per-frame loop and the action tick), ...Orders.cpp
// (orders, accessors, area selection), ...Combat.cpp (search, fight step,
// damage), ...Gathering.cpp, ...Death.cpp (the destruction handler).
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/units/ControlObjObserverData.h"
#include "game/units/GameObjectRTS.h"
#include "game/units/TypePerso.h"

namespace eng {
class Animation;
class NavMeshAgent;
}  // namespace eng

class ControlObjHandler : public eng::Behaviour {
 public:
  // Field order and defaults follow the unit record; "editor" fields come
  // from the unit's template.
  eng::Ref<eng::NavMeshAgent> agent;  // taken at start; empty on flying kinds
  // The player's selectable units, read by area and touch selection.
  static inline std::vector<eng::Ref<eng::Object>> control_handlers;
  float dt = 0;                   // seconds since the last action tick
  float dtAction = 0;             // seconds since the last order or resource search
  float lastMouvement = -1;       // stall timer while walking, hold timer in Block
  float lastCheckAnimation = 0;   // animation check timer; -0.5 delays the next check
  float lastAttackDonnee = 0;     // seconds since the last blow or shot
  float lastFogOfWar = 0;         // fog reveal timer
  bool activerSaisie = false;     // editor: joins control_handlers (the player can select it)
  float animationSpeed = 1;       // editor: playback speed of "Run"
  bool active_target = false;     // selection mark
  bool active_collision = false;  // never set
  bool MovementToggle = false;    // the Moveable property
  bool PositionReached = false;
  bool actif = true;    // editor: in play; false inside a mine or at a tree, and after death
  bool init = true;     // editor: true until registered on the first frame
  bool sorted = true;   // editor: walks to the next rally point at start
  int32_t ID = -1;      // the behaviour's instance identifier, from registration
  int32_t vie = 100;    // editor: life points; dies below 1
  float shootTime = 1;  // editor: Mage: seconds between fireballs; Archer: "Shoot" time of release
  bool isVisible = false;            // an enemy unit has been shown
  eng::Ref<eng::Object> meshRender;  // editor: the child whose renderer shows the body
  ControlObjObserverData observerData;
  eng::Ref<eng::Object> SacOr;            // editor: gold sack
  eng::Ref<eng::Object> SacBois;          // editor: wood bundle
  eng::Ref<eng::Object> cameraPrincipal;  // the main camera, at start
  int32_t typeAnimation = 0;              // editor: 0 idle, 1 run, 2 attack or work
  bool onlyDefend = false;                // editor: an enemy that never turns aggressive
  int32_t numeroEquipe = -1;              // editor: 1 the player, 2 the enemy
  eng::Template projectile;               // editor: arrow or fireball
  int32_t rayDistance = 30;               // editor: detection radius; 1000 when aggressive
  int32_t rayAttack = 20;                 // editor: attack reach
  int32_t vitesseProjectile = 150;        // editor: force given to a projectile
  eng::Ref<eng::Object> myTransform;      // own object, at start
  int32_t maxdistance = 100;              // animation culling distance from the camera
  eng::Ref<eng::Object> ObjRessource;     // editor: the mine trigger or tree worked on
  glm::vec3 ObjRessourcePosition{0};      // editor: where that resource stood when ordered
  float recupRessourceTime = -1;  // editor: -1 not carrying, rising below 0 working, 0 loaded
  eng::Ref<eng::Object> hache;    // editor: the axe
  bool isArbre = false;           // editor
  bool isMine = false;            // editor
  glm::vec3 positionSiege{0};     // drop-off point, chosen on the first frame
  float distanceResource = 0;
  int32_t degat = 0;  // editor: melee damage per blow
  GameObjectRTS adversaire;
  float adversaireDistance = 999999;      // 99999 after start
  TypePerso typePerso = TypePerso::Peon;  // editor
  Mode mode = Mode::Idle;                 // editor
  Mode modeBefore = Mode::Idle;           // editor: where a Peon goes back when its target dies
  eng::Ref<eng::Animation> _animation;    // own, at start
  eng::Template prefabLife;               // editor: life-bar template
  float heightLife = 6;                   // editor: life bar height above the unit
  eng::Ref<eng::Object> imgLife;          // the bar's fill, scaled by the life fraction
  eng::Ref<eng::Object> myImgLife;        // the life bar
  float maxLife = 0;
  int32_t oldLife = 0;
  bool lifeVisible = false;

  // Engine hooks.
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

  // Orders.
  void allerVers(glm::vec3 pos);
  void allerVersAuto(glm::vec3 pos);
  void allerSurObjet(eng::Object* obj);
  void allerSurEnemy(eng::Object* obj);
  void activerAgent();
  void desactiverAgent();

  // Small accessors used by selection.
  void setActiveTarget(bool val);
  bool isActiveTarget() const;
  void SetPositionReached(bool val);
  bool isPositionReached() const;
  bool Moveable() const;
  void setMoveable(bool val);
  bool isActiveCollision() const;
  bool isValidMovePathTileCount() const;
  bool isInFOV(glm::vec3 worldPos) const;
  void SetObserverData(const ControlObjObserverData& data);
  const ControlObjObserverData& getObserverData() const;
  static std::vector<eng::Ref<eng::Object>> DetermineInMultiSelect(glm::vec2 init, glm::vec2 end);
  std::string GetCurrentPlayingAnimationClip();
  void TestAllAnims();

  // Combat.
  void rechercheAdversaire();
  bool checkIfAdversaireActif();
  void attaquer1(int32_t degat);
  void attaquer2(int32_t degat, eng::Object* attaquant);
  void attaquerParArcher(eng::Object* attaquant);
  void attaquerParTourelle(eng::Object* tourelle);

  // Gathering.
  void rechercherArbre();
  void AbattreArbre();
  void SortirArbre();
  void EntrerMine();
  void sortirMine();
  void EntrerSiege();

 private:
  bool flying() const { return isFlying(typePerso); }
  eng::NavMeshAgent* navAgent() const;
  glm::vec3 position() const;

  // Start and registration (ControlObjHandlerStart.cpp).
  void createLifeBar();
  void registerOnFirstFrame();
  void sendToRallyPoint();
  void redrawLifeBar();
  void placeLifeBar();

  // The per-frame loop (ControlObjHandlerBehaviour.cpp).
  void endOfMatchStep();
  void outOfPlayStep(float frameTime);
  void checkAnimation();
  void revealFog();
  void actionTick();
  bool stepIdle();
  bool stepMoveToPosition();
  void stepBlock();

  // Combat (ControlObjHandlerCombat.cpp).
  void fightStep();
  void fightMelee(bool kaz);
  void fightRanged();
  void chase(float distance);
  void blast();
  void takeAttacker(eng::Object* attaquant);
  static void measureTarget(GameObjectRTS& record, eng::Object& target);

  // Gathering steps of the loop (ControlObjHandlerGathering.cpp); true when
  // the Peon went into the mine and the loop goes straight to the fight.
  bool stepMoveToRessource();
  bool stepWaitDevansMine();
  // Sends the agent there when it is on.
  void walkTo(glm::vec3 pos);

  // Bookkeeping undone at death, only for what was done.
  bool counted_ = false;     // start raised the score, the kind and team counters
  bool registered_ = false;  // the first frame put the unit into its team
};
