#pragma once
// Every sound effect of the game goes through here. Game code only raises a
// request flag (playBow ...); the sound manager of the scene serves the flags
// once a frame, and a busy flag per clip keeps a burst of requests to one
// sound. The flags are process-wide and main-thread only.
#include "engine/core/Behaviour.h"

class SoundManager : public eng::Behaviour {
 public:
  // Request flags, one per request operation.
  static inline bool askBouleDeFeu = false;
  static inline bool askExplosion = false;
  static inline bool askArbre = false;
  static inline bool askOr = false;
  static inline bool askBois = false;
  static inline bool askScore = false;
  static inline bool askClic1 = false;
  static inline bool askClic2 = false;
  static inline bool askDestruction = false;
  static inline bool askCreate = false;
  static inline bool askCreatePeon = false;
  static inline bool askBow = false;
  static inline bool askSelect = false;
  static inline bool askSelectPeon = false;
  static inline bool askMove = false;
  static inline bool askMovePeon = false;
  static inline bool askHit = false;
  static inline bool askAttack = false;
  static inline bool askAttackSword = false;
  static inline bool askDead = false;
  static inline bool askFinish = false;
  static inline bool askModeMultiSelect = false;
  static inline bool askUnderAttack = false;
  static inline bool askComplete = false;
  static inline bool askBuilding = false;

  // Request operations: each raises its flag and nothing else.
  static void playBouleDeFeu();
  static void playExplosion();
  static void playArbre();
  static void playOr();
  static void playBois();
  static void playScore();
  static void playClic1();
  static void playClic2();
  static void destruction();
  static void playCreate();
  static void playCreatePeon();
  static void playBow();
  static void playSelect();
  static void playSelectPeon();
  static void playMove();
  static void playMovePeon();
  static void playHit();
  static void playAttack();
  static void playAttackSword();
  static void playDead();
  static void playFinish();
  static void playModeMultiSelect();
  static void playUnderAttack();
  static void playComplete();
  static void playBuilding();

  // The component's clips, busy flags and per-frame serving are declared
  // with the sound manager's own code.
};
