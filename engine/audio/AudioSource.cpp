/*
 * Turns the component's settings and calls into requests to the world's AudioSystem, which holds
 * the voices and their clocks. Starting a sound or enabling the component creates that service if
 * needed; the other calls only look it up, and without it they do nothing or report silence.
 * Enabling prepares the clip and may play it, and disabling ends every sound of the source.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineOrder.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace eng {

ENG_COMPONENT(AudioSource, order::Data) {
  t.field("clip", &AudioSource::clip, "clip that Play plays: a resource path, or null");
  t.field("volume", &AudioSource::volume, "0 (silent) to 1 (full)");
  t.field("loop", &AudioSource::loop, "Play repeats the clip until stopped");
  t.field("playOnAwake", &AudioSource::playOnAwake,
          "play the clip whenever the component becomes active and enabled");
  t.field("spatialBlend", &AudioSource::spatialBlend,
          "0 (2D, heard the same everywhere) to 1 (3D, not supported yet: plays as 2D)");
  t.field("mute", &AudioSource::mute, "heard at volume 0 while set; playback goes on");
  t.op("Play", &AudioSource::play);
  t.op("Stop", &AudioSource::stop);
  t.op("Pause", &AudioSource::pause);
  t.op("UnPause", &AudioSource::unPause);
}

// A disabled source would never be told to stop, so it starts nothing.
bool AudioSource::usable(const char* operation) const {
  if (isActiveAndEnabled()) return true;
  log(std::string("AudioSource#") + operation + ": " + object().path() + " is disabled or hidden");
  return false;
}

void AudioSource::play() {
  if (!usable("play")) return;
  if (!clip) {
    log("AudioSource#play: no clip on " + object().path());
    return;
  }
  // Logged once per component, as the flag is not reset.
  if (spatialBlend > 0.0f && !warnedSpatial_) {
    warnedSpatial_ = true;
    log("AudioSource#play: 3D sound is not supported; " + object().path() + " plays as 2D");
  }
  // The false marks this as the source's own clip, which makes the system stop the previous one
  // first.
  AudioSystem::of(world()).start(*this, clip, false, 1.0f);
}

void AudioSource::stop() {
  // Looks the service up instead of calling of(), so that stopping never creates it or opens a
  // device.
  if (AudioSystem* s = world().service<AudioSystem>()) s->stopAll(*this);
}

void AudioSource::pause() {
  if (AudioSystem* s = world().service<AudioSystem>()) s->setPaused(*this, true);
}

void AudioSource::unPause() {
  if (AudioSystem* s = world().service<AudioSystem>()) s->setPaused(*this, false);
}

bool AudioSource::isPlaying() const {
  const AudioSystem* s = world().service<AudioSystem>();
  const auto* v = s ? s->mainVoice(*this) : nullptr;
  // The system frees a voice when its clip ends, so a finished clip has no main voice and counts
  // as not playing.
  return v && !v->paused;
}

float AudioSource::time() const {
  const AudioSystem* s = world().service<AudioSystem>();
  const auto* v = s ? s->mainVoice(*this) : nullptr;
  // The system moves this clock once per frame and wraps it for a looping clip, so the value stays
  // below the clip's length.
  return v ? static_cast<float>(v->time) : 0.0f;
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
  if (!usable("playOneShot")) return;
  if (!oneShot) {
    log("AudioSource#playOneShot: no clip on " + object().path());
    return;
  }
  // NaN is caught first because clamp would let it through. A scale of 1.5 becomes 1, so a source
  // at volume 0.5 is heard at 0.5.
  const float scale = std::isnan(volumeScale) ? 0.0f : std::clamp(volumeScale, 0.0f, 1.0f);
  AudioSystem::of(world()).start(*this, oneShot, true, scale);
}

// The service is made (and the device opened) with the first source, at scene
// load rather than at the first sound.
void AudioSource::onEnable() {
  // With a device open this also decodes the clip, which spares the first play that work.
  AudioSystem::of(world()).prepare(clip);
  // The clip test avoids the "no clip" message from play() for a source left empty.
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
  stop();
}

}  // namespace eng
