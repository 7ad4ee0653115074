#pragma once
// Every sound effect of the game goes through here. Game code only raises a
// request flag (playBow ...); the sound manager of the scene serves the flags
// once a frame, and a busy flag per clip keeps a burst of requests to one
// sound. The flags are process-wide and main-thread only.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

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

  // Busy flags: set while a clip of that cue plays, so further requests for
  // it are dropped. isFinishPlay stays set until the next sound manager starts.
  static inline bool isArbrePlay = false;
  static inline bool isOrPlay = false;
  static inline bool isBoisPlay = false;
  static inline bool isScorePlay = false;
  static inline bool isCreatePlay = false;
  static inline bool isCreatePlayPeon = false;
  static inline bool isBowPlay = false;
  static inline bool isBow2Play = false;
  static inline bool isSelectPlay = false;
  static inline bool isSelectPlayPeon = false;
  static inline bool isMovePlay = false;
  static inline bool isMovePlayPeon = false;
  static inline bool isHit1Play = false;
  static inline bool isHit2Play = false;
  static inline bool isAttack1Play = false;
  static inline bool isAttack2Play = false;
  static inline bool isAttackSword1Play = false;
  static inline bool isAttackSword2Play = false;
  static inline bool isAttackSword3Play = false;
  static inline bool isDeadPlay = false;
  static inline bool isFinishPlay = false;
  static inline bool isModeMultiSelectPlay = false;
  static inline bool isUnderAttackPlay = false;
  static inline bool isBuildingPlay = false;

  // Clips, set in the scene or template.
  eng::AudioClip soundCreatePeon;
  eng::AudioClip soundCreate;
  eng::AudioClip soundMove;
  eng::AudioClip soundMovePeon;
  eng::AudioClip soundHit1;
  eng::AudioClip soundHit2;
  eng::AudioClip soundClic1;
  eng::AudioClip soundClic2;
  eng::AudioClip soundSelect;
  eng::AudioClip soundSelectPeon;
  eng::AudioClip soundDead;
  eng::AudioClip soundAttack1;
  eng::AudioClip soundAttack2;
  eng::AudioClip soundAttackSword1;
  eng::AudioClip soundAttackSword2;
  eng::AudioClip soundAttackSword3;
  eng::AudioClip soundFinish;
  eng::AudioClip soundModeMultiSelect;
  eng::AudioClip soundWeAreUnderAttack;
  eng::AudioClip soundBow;
  eng::AudioClip soundBow2;
  eng::AudioClip soundScore;
  eng::AudioClip soundBois;
  eng::AudioClip soundOr;
  eng::AudioClip soundArbre;
  eng::AudioClip soundExplosion;
  eng::AudioClip soundBouleDeFeu;
  eng::AudioClip soundStructureComplet;
  eng::AudioClip soundBuilding;
  eng::AudioClip soundDestruction;

  // The non-positional source on the same object that plays every effect.
  eng::Ref<eng::AudioSource> _audio;

  // Takes the source; with the sound setting off, removes its object and
  // leaves the requests raised; otherwise clears every flag.
  void onStart() override;
  // Serves the raised requests, in a fixed order, once a frame.
  void onUpdate() override;

  // Every flag, request and busy, back to false.
  static void clearFlags();

 private:
  // Plays a clip once at a volume scale on the source, now.
  void oneShot(const eng::AudioClip& clip, float volume = 1.0f);
  // Plays `clip` unless `busy` is set, and holds `busy` for `hold` seconds
  // (the clip's length when negative). False when the request is dropped.
  bool held(const eng::AudioClip& clip, bool& busy, float volume = 1.0f, float hold = -1.0f);
  // A playback task: plays the clip, waits `hold` seconds and clears `busy`
  // (none for the cues that overlap, or for one that keeps its flag).
  eng::Sequence playback(eng::AudioClip clip, float volume, bool* busy, float hold);
};
