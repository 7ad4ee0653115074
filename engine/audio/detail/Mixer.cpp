/*
 * Plays clips on numbered SDL_mixer channels of a single process-wide device, which the static
 * calls reach through device(). Until open() has succeeded, commands do nothing and queries answer
 * false or 0. play() goes through decode(), which keeps the decoded chunk in the clip itself, so
 * later plays reuse it until the clip's destructor frees it.
 */
#include "engine/audio/detail/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/detail/AudioClipData.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// The open device; closed when the process ends (after every world is gone).
struct Device {
  bool open = false;
  ~Device() {
    // A failed open() has already undone its own steps, so there is nothing to close here.
    if (!open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

Device& device() {
  static Device d;
  return d;
}

bool valid(int channel) {
  return channel >= 0 && channel < Mixer::kChannels;
}

// Clamping comes first because Mix_Volume takes a negative value as a query and would leave the
// volume as it was. With a maximum of 128, 0.5 gives 64 and 1.7 gives 128.
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioClipData::~AudioClipData() {
  // Safe with the device open (the mixer lets go of it first) or closed.
  if (chunk) Mix_FreeChunk(chunk);
}

bool Mixer::open(std::string& error) {
  Device& d = device();
  if (d.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    error = SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  // 1024 frames of latency (23 ms at 44.1 kHz): short enough for clicks,
  // long enough not to starve on a phone.
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
    // The message is copied before the clean-up calls, which could replace it.
    error = SDL_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL_mixer starts with fewer channels; this makes every index that valid() accepts exist.
  Mix_AllocateChannels(kChannels);
  // decode() refuses while this flag is false, so it is set before the loaded clips are decoded.
  d.open = true;
  decodeLoadedClips();
  return true;
}

bool Mixer::isOpen() {
  return device().open;
}

bool Mixer::decode(const AudioClipData& clip) {
  if (clip.chunk) return true;
  if (!isOpen() || clip.undecodable) return false;
  clip.chunk = Mix_LoadWAV(clip.file.c_str());
  if (!clip.chunk) {
    // Remembered so that later plays neither read the file again nor repeat the message.
    clip.undecodable = true;
    log("Audio#cannot decode " + clip.display + ": " + Mix_GetError());
    return false;
  }
  return true;
}

bool Mixer::play(int channel, const AudioClipData& clip, bool loop, float volume) {
  // Returning before the halt leaves the channel's current sound running when the new one cannot
  // be decoded.
  if (!valid(channel) || !decode(clip)) return false;
  Mix_HaltChannel(channel);
  Mix_Volume(channel, mixerVolume(volume));
  if (Mix_PlayChannel(channel, clip.chunk, loop ? -1 : 0) < 0) {
    log("Audio#cannot play " + clip.display + ": " + Mix_GetError());
    return false;
  }
  return true;
}

void Mixer::halt(int channel) {
  if (isOpen() && valid(channel)) Mix_HaltChannel(channel);
}

void Mixer::pause(int channel) {
  if (isOpen() && valid(channel)) Mix_Pause(channel);
}

void Mixer::resume(int channel) {
  if (isOpen() && valid(channel)) Mix_Resume(channel);
}

void Mixer::setVolume(int channel, float volume) {
  if (isOpen() && valid(channel)) Mix_Volume(channel, mixerVolume(volume));
}

bool Mixer::playing(int channel) {
  // Mix_Playing also counts a paused channel as playing; paused() tells the two apart.
  return isOpen() && valid(channel) && Mix_Playing(channel);
}

bool Mixer::paused(int channel) {
  return isOpen() && valid(channel) && Mix_Paused(channel);
}

float Mixer::volume(int channel) {
  if (!isOpen() || !valid(channel)) return 0.0f;
  // A volume of -1 asks for the current value without changing it.
  return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

double Mixer::decodedLength(const AudioClipData& clip) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!clip.chunk || !Mix_QuerySpec(&frequency, &format, &channels)) return 0.0;
  const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  // alen is in bytes: for 16-bit stereo at 44100 Hz a frame takes 4 bytes, so 176400 bytes last 1
  // second.
  return static_cast<double>(clip.chunk->alen) / frameBytes / frequency;
}

}  // namespace eng
