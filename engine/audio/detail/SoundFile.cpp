#include "engine/audio/detail/SoundFile.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {
namespace {

uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int64_t le64(const unsigned char* p) {
  return static_cast<int64_t>(le32(p) | (static_cast<uint64_t>(le32(p + 4)) << 32));
}

// SDL decodes every WAV format it knows (PCM, float, ADPCM, a-law, mu-law);
// the decoded byte count gives the frames.
SoundFileInfo readWav(const std::filesystem::path& file) {
  SDL_AudioSpec wav;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &wav, &buffer, &bytes))
    throw std::runtime_error(std::string("not a readable WAV file: ") + SDL_GetError());
  SDL_FreeWAV(buffer);
  const int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
  if (frameBytes <= 0 || wav.freq <= 0) throw std::runtime_error("WAV file without a format");
  return {bytes / frameBytes, wav.freq, wav.channels};
}

// Ogg Vorbis without decoding: the identification header gives the rate and
// channels, and the granule position of the stream's last page is the number
// of frames a decoder returns (for a stream that starts at 0, as encoders write
// them; a decoder trims the last packet to it).
SoundFileInfo readOggVorbis(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), {}};
  SoundFileInfo info;
  uint32_t serial = 0;
  int64_t last = -1;
  bool first = true;
  size_t at = 0;
  while (at + 27 <= b.size()) {
    if (std::memcmp(&b[at], "OggS", 4) != 0) throw std::runtime_error("damaged Ogg page");
    const int segments = b[at + 26];
    if (at + 27 + segments > b.size()) throw std::runtime_error("truncated Ogg page");
    size_t body = 0;
    for (int i = 0; i < segments; ++i) body += b[at + 27 + i];
    const size_t data = at + 27 + segments;
    if (data + body > b.size()) throw std::runtime_error("truncated Ogg page");
    const int64_t granule = le64(&b[at + 6]);
    const uint32_t pageSerial = le32(&b[at + 14]);
    if (first) {
      // The identification packet: "\x01vorbis", version, channels, rate.
      if (body < 16 || std::memcmp(&b[data], "\x01vorbis", 7) != 0)
        throw std::runtime_error("not an Ogg Vorbis stream");
      info.channels = b[data + 11];
      info.frequency = static_cast<int>(le32(&b[data + 12]));
      serial = pageSerial;
      first = false;
    } else if (pageSerial == serial && granule >= 0) {
      last = granule;
    }
    at = data + body;
  }
  if (first) throw std::runtime_error("not an Ogg file");
  if (info.channels <= 0 || info.frequency <= 0) throw std::runtime_error("bad Vorbis header");
  info.samples = last < 0 ? 0 : last;
  return info;
}

}  // namespace

SoundFileInfo readSoundFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  if (!in.read(magic, 4)) throw std::runtime_error("not a sound file (too short)");
  if (std::memcmp(magic, "RIFF", 4) == 0) return readWav(file);
  if (std::memcmp(magic, "OggS", 4) == 0) return readOggVorbis(file);
  throw std::runtime_error("not a WAV or Ogg Vorbis file");
}

}  // namespace eng
