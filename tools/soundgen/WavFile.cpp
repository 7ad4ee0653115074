/*
 * Writes a clip as a WAV file in one pass: a 44-byte header, then the samples. The header's sizes
 * are worked out from the sample count beforehand, so nothing is patched afterwards. The helpers
 * emit the low byte first whatever the host's byte order, as the format demands.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "SoundFiles.h"

namespace soundgen {
namespace {

void put16(std::ofstream& out, uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

void put32(std::ofstream& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v & 0xFFFF));
  put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

void writeWav(const std::filesystem::path& file, const Signal& signal) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  const auto dataBytes = static_cast<uint32_t>(signal.size() * 2);
  out.write("RIFF", 4);
  // This size leaves out the file's first 8 bytes: 44 - 8 = 36, plus the samples.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);  // size of the format chunk
  put16(out, 1);   // PCM
  put16(out, 1);   // mono
  put32(out, static_cast<uint32_t>(signal.rate()));
  put32(out, static_cast<uint32_t>(signal.rate() * 2));  // bytes per second
  put16(out, 2);                                         // bytes per frame
  put16(out, 16);                                        // bits per sample
  out.write("data", 4);
  put32(out, dataBytes);
  for (float s : signal.samples()) {
    // Scaling by 32767 keeps both ends within int16_t: 0.5 becomes 16384 and -1 becomes -32767.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace soundgen
