#pragma once
// Engine-private: what a sound file holds, read without an audio device.
#include <cstdint>
#include <filesystem>

namespace eng {

struct SoundFileInfo {
  int64_t samples = 0;  // frames per channel, as a decoder gives them
  int frequency = 0;    // frames per second
  int channels = 0;
};

// WAV (any format SDL decodes) or Ogg Vorbis; throws std::runtime_error with
// the reason when the file is neither or is damaged.
SoundFileInfo readSoundFile(const std::filesystem::path& file);

}  // namespace eng
