#pragma once
// Engine-private: a loaded clip, shared by every handle to it.
#include <cstdint>
#include <filesystem>
#include <string>

struct Mix_Chunk;  // SDL_mixer's decoded sound, kept opaque here

namespace eng {

struct AudioClipData {
  std::string path;            // resource path, "Sons/Bow"
  std::filesystem::path file;  // the file it came from
  std::string display;         // the file as shown in messages
  int64_t samples = 0;         // frames per channel
  int frequency = 0;           // frames per second
  int channels = 0;
  double length = 0.0;  // seconds

  // The sound decoded for the open device, made on the main thread the first
  // time it is needed; null while no device is open.
  mutable Mix_Chunk* chunk = nullptr;
  mutable bool undecodable = false;  // the mixer refused it (logged once)

  AudioClipData() = default;
  AudioClipData(const AudioClipData&) = delete;
  AudioClipData& operator=(const AudioClipData&) = delete;
  ~AudioClipData();
};

// Decodes every clip loaded so far for the device that has just opened, so
// that no clip is decoded in the middle of a match.
void decodeLoadedClips();

}  // namespace eng
