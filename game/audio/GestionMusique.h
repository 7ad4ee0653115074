#pragma once
// The background music player. The first one made survives every scene load;
// copies in later scenes remove themselves. Other code picks a track by
// writing a request code into askMusique, served on the player's next frame.
// Main thread only.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class GestionMusique : public eng::Behaviour {
 public:
  // The surviving player; empty before the first one and after it is removed.
  static inline eng::Ref<GestionMusique> instance;
  // Request code: 0 removes the player (then -1); 1 to 4 play that track from
  // its beginning (then 98 for track 1, 99 for the others); others do nothing.
  static inline int32_t askMusique = 0;

  eng::AudioClip musique1;  // the menu theme
  eng::AudioClip musique2;  // the match theme
  eng::AudioClip musique3;
  eng::AudioClip musique4;

  // The player's source, on the same object.
  eng::Ref<eng::AudioSource> _audio;

  // The surviving player, or null.
  static GestionMusique* Instance();

  // Becomes the instance and asks for track 1, or removes a later copy.
  void onCreate() override;
  // Follows the music setting and serves the request code.
  void onUpdate() override;

 private:
  void play(const eng::AudioClip& track);
};
