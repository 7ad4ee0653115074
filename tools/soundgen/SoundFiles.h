#pragma once
// Writing clips: 16-bit PCM WAV, and Ogg Vorbis for long sounds such as music.
// Both throw std::runtime_error when the file cannot be written.
#include <filesystem>

#include "Signal.h"

namespace soundgen {

// Mono, 16-bit, samples clipped to -1..1.
void writeWav(const std::filesystem::path& file, const Signal& signal);
// Mono Ogg Vorbis at a quality of -0.1 (small) to 1 (best); the same input
// gives the same bytes, so regenerated files do not churn.
void writeOggVorbis(const std::filesystem::path& file, const Signal& signal, float quality = 0.4f);

}  // namespace soundgen
