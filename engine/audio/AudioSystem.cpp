#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/AudioClipData.h"
#include "engine/audio/detail/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {

static_assert(AudioSystem::kVoices == Mixer::kChannels, "one mixer channel per voice");

AudioOutput& requested() {
  static AudioOutput output = AudioOutput::Device;
  return output;
}

// Frame lengths summed in floating point fall a hair short of the length they
// add up to (25 frames of 1/50 s and a 0.5 s clip); the sound still ends then.
constexpr double kEndSlack = 1e-6;

}  // namespace

void AudioSystem::setOutput(AudioOutput output) {
  requested() = output;
}

AudioOutput AudioSystem::requestedOutput() {
  return requested();
}

AudioSystem& AudioSystem::of(World& world) {
  if (AudioSystem* s = world.service<AudioSystem>()) return *s;
  return world.addService(std::make_unique<AudioSystem>(requested()));
}

AudioSystem::AudioSystem(AudioOutput output) : output_(output) {
  if (output_ != AudioOutput::Device) return;
  std::string error;
  if (!Mixer::open(error)) {
    log("Audio#no audio device, running silent: " + error);
    output_ = AudioOutput::Silent;
  }
}

AudioSystem::~AudioSystem() {
  for (int i = 0; i < kVoices; ++i)
    if (voices_[i].used) release(i);
}

std::vector<AudioVoice> AudioSystem::voices() const {
  std::vector<AudioVoice> out;
  for (int i = 0; i < kVoices; ++i) {
    const Voice& v = voices_[i];
    if (!v.used) continue;
    out.push_back({v.source, v.clip, v.oneShot, v.loop, v.paused, static_cast<float>(v.time),
                   heardVolume(v), i});
  }
  return out;
}

void AudioSystem::onPhase(Phase phase, World& world) {
  // Clocks move as a frame begins, so a sound started during a frame counts from
  // it; volumes reach the mixer as it ends, so a change made by any component
  // is heard in the same frame.
  if (phase == Phase::Input) advance(world.time().unscaledDeltaTime());
  if (phase == Phase::EndOfFrame) syncVolumes();
}

void AudioSystem::start(AudioSource& source, const AudioClip& clip, bool oneShot, float scale) {
  if (!oneShot) stopMain(source);
  const int index = freeVoice();
  if (index < 0) {
    log("Audio#every voice plays a source's own clip; " + clip.path() + " is dropped");
    return;
  }
  Voice& v = voices_[index];
  v = Voice{};
  v.used = true;
  v.source = source;
  v.clip = clip;
  v.oneShot = oneShot;
  v.loop = !oneShot && source.loop && clip.length() > 0.0f;
  v.scale = scale;
  v.serial = ++serial_;
  v.applied = heardVolume(v);
  if (device()) Mixer::play(index, *clip.data(), v.loop, v.applied);
}

void AudioSystem::stopAll(const AudioSource& source) {
  for (int i = 0; i < kVoices; ++i)
    if (voices_[i].used && voices_[i].source.id() == source.handleId()) release(i);
}

void AudioSystem::stopMain(const AudioSource& source) {
  for (int i = 0; i < kVoices; ++i)
    if (voices_[i].used && !voices_[i].oneShot && voices_[i].source.id() == source.handleId())
      release(i);
}

void AudioSystem::setPaused(const AudioSource& source, bool paused) {
  for (int i = 0; i < kVoices; ++i) {
    Voice& v = voices_[i];
    if (!v.used || v.source.id() != source.handleId() || v.paused == paused) continue;
    v.paused = paused;
    if (!device()) continue;
    if (paused)
      Mixer::pause(i);
    else
      Mixer::resume(i);
  }
}

const AudioSystem::Voice* AudioSystem::mainVoice(const AudioSource& source) const {
  for (const Voice& v : voices_)
    if (v.used && !v.oneShot && v.source.id() == source.handleId()) return &v;
  return nullptr;
}

void AudioSystem::prepare(const AudioClip& clip) {
  if (device() && clip) Mixer::decode(*clip.data());
}

void AudioSystem::advance(double seconds) {
  for (int i = 0; i < kVoices; ++i) {
    Voice& v = voices_[i];
    if (!v.used) continue;
    if (!v.source) {  // sources stop their sounds when they go; this is a safety net
      release(i);
      continue;
    }
    if (v.paused) continue;
    v.time += seconds;
    const double length = v.clip.data()->length;
    if (v.loop)
      v.time = std::fmod(v.time, length);
    else if (v.time + kEndSlack >= length)
      release(i);  // our clock says it is over: the mixer stops with it
  }
}

void AudioSystem::syncVolumes() {
  for (int i = 0; i < kVoices; ++i) {
    Voice& v = voices_[i];
    if (!v.used) continue;
    const float heard = heardVolume(v);
    if (heard == v.applied) continue;
    v.applied = heard;
    if (device()) Mixer::setVolume(i, heard);
  }
}

void AudioSystem::release(int index) {
  if (device()) Mixer::halt(index);
  voices_[index] = Voice{};
}

float AudioSystem::heardVolume(const Voice& v) const {
  const AudioSource* s = v.source.get();
  if (!s || s->mute) return 0.0f;
  const float volume = std::isnan(s->volume) ? 0.0f : std::clamp(s->volume, 0.0f, 1.0f);
  return volume * v.scale;
}

// A free voice, else the oldest one-shot's, else none.
int AudioSystem::freeVoice() {
  int oldest = -1;
  for (int i = 0; i < kVoices; ++i) {
    if (!voices_[i].used) return i;
    if (voices_[i].oneShot && (oldest < 0 || voices_[i].serial < voices_[oldest].serial))
      oldest = i;
  }
  if (oldest >= 0) release(oldest);
  return oldest;
}

}  // namespace eng
