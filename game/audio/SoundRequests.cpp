// The request operations of the sound manager: raise a flag, nothing more.
#include "game/audio/SoundManager.h"

// Static, so a caller needs no manager at hand. The flag stays up until onUpdate takes it, and
// raising it twice before then gives one sound.
void SoundManager::playBouleDeFeu() {
  askBouleDeFeu = true;
}
void SoundManager::playExplosion() {
  askExplosion = true;
}
void SoundManager::playArbre() {
  askArbre = true;
}
void SoundManager::playOr() {
  askOr = true;
}
void SoundManager::playBois() {
  askBois = true;
}
void SoundManager::playScore() {
  askScore = true;
}
void SoundManager::playClic1() {
  askClic1 = true;
}
void SoundManager::playClic2() {
  askClic2 = true;
}
void SoundManager::destruction() {
  askDestruction = true;
}
void SoundManager::playCreate() {
  askCreate = true;
}
void SoundManager::playCreatePeon() {
  askCreatePeon = true;
}
// The caller does not choose the clip; onUpdate draws one of two when it serves the flag.
void SoundManager::playBow() {
  askBow = true;
}
void SoundManager::playSelect() {
  askSelect = true;
}
void SoundManager::playSelectPeon() {
  askSelectPeon = true;
}
void SoundManager::playMove() {
  askMove = true;
}
void SoundManager::playMovePeon() {
  askMovePeon = true;
}
// Not every call is heard, since onUpdate leaves some hits silent on purpose.
void SoundManager::playHit() {
  askHit = true;
}
void SoundManager::playAttack() {
  askAttack = true;
}
void SoundManager::playAttackSword() {
  askAttackSword = true;
}
void SoundManager::playDead() {
  askDead = true;
}
// Safe to repeat: later calls in the same scene are consumed without a sound.
void SoundManager::playFinish() {
  askFinish = true;
}
void SoundManager::playModeMultiSelect() {
  askModeMultiSelect = true;
}
void SoundManager::playUnderAttack() {
  askUnderAttack = true;
}
void SoundManager::playComplete() {
  askComplete = true;
}
// Has to be called again and again to keep the sound going, since one call gives one clip.
void SoundManager::playBuilding() {
  askBuilding = true;
}
