// The sound manager's start and its once-a-frame serving of the requests.
#include "game/audio/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"
#include "game/persistence/PlayerOptions.h"
#include "game/persistence/StoredData.h"

namespace {

// The score counts up a point a frame; a short hold lets its tick repeat.
constexpr float kScoreHold = 0.02f;

// Volume scales of the cues that would drown the rest at full level.
constexpr float kAttackVolume = 0.1f;
constexpr float kSwordVolume = 0.05f;
constexpr float kDeadVolume = 0.3f;

// True once for a raised request, which it clears.
bool take(bool& request) {
  // Testing and clearing in one step merges any number of raises before this check into a single
  // request. A flag raised after its check stays up until the next frame's update.
  if (!request) return false;
  request = false;
  return true;
}

}  // namespace

// At order 800 the manager updates after units (200), buildings (300) and the interface (600), so
// a request they raise in their own update is served in the same frame.
ENG_COMPONENT(SoundManager, order::Sound) {
  t.field("soundCreatePeon", &SoundManager::soundCreatePeon, "a Peon is trained");
  t.field("soundCreate", &SoundManager::soundCreate, "another unit is trained");
  t.field("soundMove", &SoundManager::soundMove, "a unit other than a Peon takes an order");
  t.field("soundMovePeon", &SoundManager::soundMovePeon, "a Peon takes an order");
  t.field("soundHit1", &SoundManager::soundHit1, "a unit takes damage");
  t.field("soundHit2", &SoundManager::soundHit2, "a unit takes damage, while soundHit1 plays");
  t.field("soundClic1", &SoundManager::soundClic1, "control-group and training buttons");
  t.field("soundClic2", &SoundManager::soundClic2, "menu, build and panel buttons");
  t.field("soundSelect", &SoundManager::soundSelect, "a unit other than a Peon is selected");
  t.field("soundSelectPeon", &SoundManager::soundSelectPeon, "a Peon is selected");
  t.field("soundDead", &SoundManager::soundDead, "a unit dies");
  t.field("soundAttack1", &SoundManager::soundAttack1, "a unit takes up a target");
  t.field("soundAttack2", &SoundManager::soundAttack2, "a unit takes up a target (other voice)");
  t.field("soundAttackSword1", &SoundManager::soundAttackSword1, "a melee strike");
  t.field("soundAttackSword2", &SoundManager::soundAttackSword2, "a melee strike");
  t.field("soundAttackSword3", &SoundManager::soundAttackSword3, "a melee strike");
  t.field("soundFinish", &SoundManager::soundFinish, "the end of a match, once per scene");
  t.field("soundModeMultiSelect", &SoundManager::soundModeMultiSelect,
          "a long press turns into a rectangle selection");
  t.field("soundWeAreUnderAttack", &SoundManager::soundWeAreUnderAttack,
          "a building at full health is hit");
  t.field("soundBow", &SoundManager::soundBow, "an arrow is shot");
  t.field("soundBow2", &SoundManager::soundBow2, "an arrow is shot (other clip)");
  t.field("soundScore", &SoundManager::soundScore, "the score counts up a point");
  t.field("soundBois", &SoundManager::soundBois, "wood is delivered");
  t.field("soundOr", &SoundManager::soundOr, "gold is delivered");
  t.field("soundArbre", &SoundManager::soundArbre, "a chop reaches a tree");
  t.field("soundExplosion", &SoundManager::soundExplosion, "a fireball or a keg explodes");
  t.field("soundBouleDeFeu", &SoundManager::soundBouleDeFeu, "a fireball is launched");
  t.field("soundStructureComplet", &SoundManager::soundStructureComplet, "a building is complete");
  t.field("soundBuilding", &SoundManager::soundBuilding,
          "a building rises; repeats back to back while it does");
  t.field("soundDestruction", &SoundManager::soundDestruction, "a building is destroyed");
}

// The flags are static and outlive the scene, so nothing resets them except this hand-written
// list. A flag added to the class must be added here too, or its value carries over into the next
// scene.
void SoundManager::clearFlags() {
  for (bool* flag : {&askBouleDeFeu,
                     &askExplosion,
                     &askArbre,
                     &askOr,
                     &askBois,
                     &askScore,
                     &askClic1,
                     &askClic2,
                     &askDestruction,
                     &askCreate,
                     &askCreatePeon,
                     &askBow,
                     &askSelect,
                     &askSelectPeon,
                     &askMove,
                     &askMovePeon,
                     &askHit,
                     &askAttack,
                     &askAttackSword,
                     &askDead,
                     &askFinish,
                     &askModeMultiSelect,
                     &askUnderAttack,
                     &askComplete,
                     &askBuilding,
                     &isArbrePlay,
                     &isOrPlay,
                     &isBoisPlay,
                     &isScorePlay,
                     &isCreatePlay,
                     &isCreatePlayPeon,
                     &isBowPlay,
                     &isBow2Play,
                     &isSelectPlay,
                     &isSelectPlayPeon,
                     &isMovePlay,
                     &isMovePlayPeon,
                     &isHit1Play,
                     &isHit2Play,
                     &isAttack1Play,
                     &isAttack2Play,
                     &isAttackSword1Play,
                     &isAttackSword2Play,
                     &isAttackSword3Play,
                     &isDeadPlay,
                     &isFinishPlay,
                     &isModeMultiSelectPlay,
                     &isUnderAttackPlay,
                     &isBuildingPlay})
    *flag = false;
}

void SoundManager::onStart() {
  // Without a source the manager still runs: requests are taken and busy flags go through their
  // hold as usual, but oneShot plays nothing.
  _audio = object().get<eng::AudioSource>();
  if (_audio)
    _audio->spatialBlend = 0.0f;
  else
    eng::log("SoundManager#no AudioSource on " + object().path() + ": effects stay silent");
  if (StoredData::sound == 0) {
    // Effects are off for this scene; the requests wait for a manager that plays.
    world().destroy(object());
    return;
  }
  // A busy flag left set when the last scene ended would silence its cue here.
  clearFlags();
}

// The checks are independent, so several cues can start in the same frame. Each request is
// consumed before its busy flag is looked at, so one that finds its clip busy is lost, not queued
// for later.
void SoundManager::onUpdate() {
  if (destroyPending()) return;  // removed at start: it serves nothing
  // The player's volume scales every effect, those playing too.
  if (_audio) _audio->volume = static_cast<float>(PlayerOptions::effectsVolume) / 100.0f;

  // A null busy pointer lets these cues overlap themselves. The hold of 0 is never used, because
  // playback returns before its wait.
  if (take(askBouleDeFeu)) playback(soundBouleDeFeu, 1.0f, nullptr, 0.0f);
  if (take(askExplosion)) playback(soundExplosion, 1.0f, nullptr, 0.0f);
  if (take(askArbre)) held(soundArbre, isArbrePlay);
  if (take(askOr)) held(soundOr, isOrPlay);
  if (take(askBois)) held(soundBois, isBoisPlay);
  // The hold replaces the clip's length here. At 60 frames a second a frame lasts about 0.017
  // seconds, so 0.02 is a little over one frame and a new tick need not wait for the last one to
  // end.
  if (take(askScore)) held(soundScore, isScorePlay, 1.0f, kScoreHold);
  // Clicks have no busy flag: a press in a later frame sounds even over the previous click.
  if (take(askClic1)) oneShot(soundClic1);
  if (take(askClic2)) oneShot(soundClic2);
  if (take(askDestruction)) oneShot(soundDestruction);
  if (take(askCreate)) held(soundCreate, isCreatePlay);
  if (take(askCreatePeon)) held(soundCreatePeon, isCreatePlayPeon);
  // The clip is drawn before its busy flag is tested. If the drawn one is still playing the shot
  // is silent, even when the other clip is free.
  if (take(askBow)) {
    if (random().range_inclusive(0, 1) == 1)
      held(soundBow2, isBow2Play);
    else
      held(soundBow, isBowPlay);
  }
  if (take(askSelect)) held(soundSelect, isSelectPlay);
  if (take(askSelectPeon)) held(soundSelectPeon, isSelectPlayPeon);
  if (take(askMove)) held(soundMove, isMovePlay);
  if (take(askMovePeon)) held(soundMovePeon, isMovePlayPeon);
  // On a roll of 1 the && stops before any clip is tried. On a roll of 0, held returns false if
  // soundHit1 is busy, and soundHit2 is tried; with both busy the hit makes no sound.
  if (take(askHit)) {
    // Half the hits are silent; the second clip covers a busy first.
    if (random().range_inclusive(0, 1) == 0 && !held(soundHit1, isHit1Play))
      held(soundHit2, isHit2Play);
  }
  // As with the bow, a busy draw is not replaced by the other voice. The two flags are separate,
  // so both voices can still sound together when successive requests draw different ones.
  if (take(askAttack)) {
    if (random().range_inclusive(0, 1) == 1)
      held(soundAttack2, isAttack2Play, kAttackVolume);
    else
      held(soundAttack1, isAttack1Play, kAttackVolume);
  }
  if (take(askAttackSword)) {
    switch (random().range_inclusive(0, 2)) {
      case 2:
        held(soundAttackSword3, isAttackSword3Play, kSwordVolume);
        break;
      case 1:
        held(soundAttackSword2, isAttackSword2Play, kSwordVolume);
        break;
      // Stands for a roll of 0, the only value left in the range.
      default:
        held(soundAttackSword1, isAttackSword1Play, kSwordVolume);
        break;
    }
  }
  if (take(askDead)) held(soundDead, isDeadPlay, kDeadVolume);
  // The take comes first so that a repeated request is cleared even when the cue has already
  // played; with the tests swapped, askFinish would stay raised.
  if (take(askFinish) && !isFinishPlay) {
    // Never cleared by its task: the finish cue plays once per scene.
    isFinishPlay = true;
    // The null pointer makes playback end without touching isFinishPlay, which then stays set
    // until clearFlags runs in a later onStart.
    playback(soundFinish, 1.0f, nullptr, 0.0f);
  }
  if (take(askModeMultiSelect)) held(soundModeMultiSelect, isModeMultiSelectPlay);
  if (take(askUnderAttack)) held(soundWeAreUnderAttack, isUnderAttackPlay);
  if (take(askComplete)) oneShot(soundStructureComplet);
  // Requests made during the clip are dropped, and the first one after it restarts the sound. With
  // a two-second clip, a request raised every frame is heard about once every two seconds.
  if (take(askBuilding)) held(soundBuilding, isBuildingPlay);
}

void SoundManager::oneShot(const eng::AudioClip& clip, float volume) {
  if (_audio) _audio->playOneShot(clip, volume);
}

// Sets the flag before starting the task, so a second call in the same frame is already refused.
// The default hold of -1 selects the clip's length, while 0.02 is used as given. The address of
// `busy` is kept across the wait, so a local variable must not be passed.
bool SoundManager::held(const eng::AudioClip& clip, bool& busy, float volume, float hold) {
  if (busy) return false;
  busy = true;
  playback(clip, volume, &busy, hold < 0.0f ? clip.length() : hold);
  return true;
}

// `busy` names a process-wide flag, so it outlives the task.
eng::Sequence SoundManager::playback(eng::AudioClip clip, float volume, bool* busy, float hold) {
  oneShot(clip, volume);
  // Without a flag to clear there is nothing to wait for, so `hold` is ignored.
  if (!busy) co_return;
  // If the scene ends during this wait the flag stays set, which is why onStart clears them all.
  co_await eng::wait(hold);
  *busy = false;
}
