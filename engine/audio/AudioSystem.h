#pragma once
// The audio service of a world: every sound its sources play, each with its
// own time on the engine's unscaled clock (a time scale of 0 does not hold
// sounds back). That clock decides when a sound is over, with or without a
// device, so a headless run hears a clip end when the game would; with a
// device the mixer channel of a finished sound is stopped, so both agree.
//
// At most kVoices sounds play at once. A sound started with every voice taken
// replaces the oldest one-shot; with no one-shot to replace it is dropped.
// Main thread only.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Service.h"

namespace eng {

class AudioSource;

enum class AudioOutput {
  Device,  // the sound card, through SDL_mixer (silent if it cannot be opened)
  Silent,  // no sound at all; time still runs (headless runs and tests)
};

// One sound being played, as the engine sees it.
struct AudioVoice {
  Ref<AudioSource> source;  // the source that plays it
  AudioClip clip;           // what it plays
  bool oneShot = false;     // started by playOneShot, not the source's own clip
  bool loop = false;        // repeats until stopped
  bool paused = false;      // held by AudioSource::pause; its time stands still
  float time = 0.0f;        // seconds into the clip, 0 to its length
  float volume = 0.0f;      // heard volume 0..1: source volume x one-shot scale, 0 if muted
  int channel = 0;          // 0..kVoices-1; the mixer channel with a device
};

class AudioSystem : public Service {
 public:
  static constexpr int kVoices = 32;  // sounds that can play at once

  // The output of audio systems made from now on (Device by default). The
  // headless runner asks for Silent before its world is made.
  static void setOutput(AudioOutput output);
  static AudioOutput requestedOutput();

  // The world's audio system, added on first use.
  static AudioSystem& of(World& world);

  explicit AudioSystem(AudioOutput output);
  ~AudioSystem() override;  // stops every sound it plays

  // What this system plays through: Silent when asked, or when the device failed.
  AudioOutput output() const { return output_; }
  // Every sound playing or paused now, in voice order.
  std::vector<AudioVoice> voices() const;

  void onPhase(Phase phase, World& world) override;

 private:
  friend class AudioSource;

  struct Voice {
    bool used = false;
    Ref<AudioSource> source;
    AudioClip clip;
    bool oneShot = false;
    bool loop = false;
    bool paused = false;
    double time = 0.0;
    float scale = 1.0f;
    uint64_t serial = 0;    // start order, to find the oldest
    float applied = -1.0f;  // volume last given to the mixer
  };

  // For AudioSource.
  void start(AudioSource& source, const AudioClip& clip, bool oneShot, float scale);
  void stopAll(const AudioSource& source);
  void stopMain(const AudioSource& source);
  void setPaused(const AudioSource& source, bool paused);
  const Voice* mainVoice(const AudioSource& source) const;
  void prepare(const AudioClip& clip);

  void advance(double seconds);
  void syncVolumes();
  void release(int index);
  float heardVolume(const Voice& voice) const;
  int freeVoice();
  bool device() const { return output_ == AudioOutput::Device; }

  AudioOutput output_;
  std::array<Voice, kVoices> voices_;
  uint64_t serial_ = 0;
};

}  // namespace eng
