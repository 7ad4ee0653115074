#pragma once
// A component that plays clips: its own clip (play, stop, pause, loop), and
// any number of overlapping one-shots at a volume scale. One-shots do not
// change `clip` and do not count for isPlaying() or time(). Disabling the
// component or hiding its object stops everything it plays.
//
// Sounds are non-positional: every source is heard at the same level wherever
// it is (spatial blend 0).
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {

class AudioSource : public Behaviour {
 public:
  AudioClip clip;             // what play() plays (a change leaves a playing sound alone)
  float volume = 1.0f;        // 0..1 (values outside are clamped); read every frame
  bool loop = false;          // play() repeats the clip until stopped; read when play() starts
  bool playOnAwake = false;   // play() each time the component becomes active and enabled
  float spatialBlend = 0.0f;  // 0 = 2D; 3D (above 0) is not supported yet and plays as 2D
  bool mute = false;          // heard at volume 0 while set; time runs on

  // Starts `clip` from its beginning, replacing what play() started before
  // (one-shots go on). Does nothing without a clip or while disabled.
  void play();
  // Ends the clip and every one-shot of this source.
  void stop();
  // Holds the clip and the one-shots where they are; unPause() goes on.
  void pause();
  void unPause();
  // The clip started by play() is sounding (not paused, not over).
  bool isPlaying() const;
  // Seconds into the clip started by play(), held while paused; 0 when it is over.
  float time() const;
  // Plays a clip once over whatever this source plays, at volume x volumeScale
  // (volumeScale 0..1, clamped).
  void playOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);

  void onEnable() override;
  void onDisable() override;

 private:
  bool usable(const char* operation) const;
  bool warnedSpatial_ = false;
};

}  // namespace eng
