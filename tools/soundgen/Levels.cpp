/*
 * Measures the peak and root mean square, in dB relative to an amplitude of 1, of a signal in
 * memory or of an Ogg Vorbis file read back through libvorbisfile.
 */
#include "Levels.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace soundgen {
namespace {

// Silence gives minus infinity, which stays below any finite limit; 0.5 gives about -6 dB.
double toDb(double amplitude) {
  return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

}  // namespace

Levels levelsOf(const Signal& signal) {
  double peak = 0.0, sum = 0.0;
  for (float s : signal.samples()) {
    peak = std::max(peak, static_cast<double>(std::abs(s)));
    sum += static_cast<double>(s) * s;
  }
  const double rms = signal.size() ? std::sqrt(sum / signal.size()) : 0.0;
  return {toDb(peak), toDb(rms)};
}

Levels decodedLevels(const std::filesystem::path& oggFile) {
  OggVorbis_File file;
  if (ov_fopen(oggFile.c_str(), &file) != 0)
    throw std::runtime_error("cannot decode " + oggFile.string());
  double peak = 0.0, sum = 0.0;
  long long frames = 0;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    // n counts frames, possibly fewer than 4096. pcm points into the decoder's own buffers, so it
    // is used up before the next read.
    const long n = ov_read_float(&file, &pcm, 4096, &section);
    if (n < 0) continue;  // a hole in the stream: skip it
    if (n == 0) break;
    for (long i = 0; i < n; ++i) {
      const double s = pcm[0][i];
      peak = std::max(peak, std::abs(s));
      sum += s * s;
    }
    frames += n;
  }
  ov_clear(&file);
  return {toDb(peak), toDb(frames ? std::sqrt(sum / frames) : 0.0)};
}

}  // namespace soundgen
