#pragma once
// Building blocks beyond the plain oscillators: a filter whose centre moves,
// a tone with vibrato, a voice through formants, a room, and the rate change
// that makes the small effect files.
#include <cstdint>
#include <functional>

#include "Oscillators.h"
#include "Signal.h"

namespace soundgen {

// Frequency in Hz at a time in seconds.
using Curve = std::function<double(double)>;
// A straight glide from `from` to `to` over `seconds`, then held.
Curve glide(double from, double to, double seconds);

enum class Pass { Low, Band, High };

// A state-variable filter whose cut-off follows `hz` (kept below a sixth of
// the rate, where it stays stable); `damping` 2 is soft, 0.1 rings.
Signal& sweep(Signal& signal, Pass pass, const Curve& hz, double damping = 1.0);

// A tone with a vibrato of `cents` at `rateHz`, fading in after `delay` seconds.
Signal vibrato(Wave wave, double hz, double seconds, double rateHz, double cents,
               double delay = 0.0, int rate = kRate);
// A tone whose pitch follows a curve, with a little random wobble (`jitter`,
// a fraction of the pitch) so that it sounds like a throat, not a machine.
Signal voiced(const Curve& pitch, double seconds, double jitter, uint32_t seed, int rate = kRate);

// A vowel: `source` through three formant bands at the curves' frequencies.
Signal vowel(const Signal& source, const Curve& f1, const Curve& f2, const Curve& f3);

// A small room: four feedback combs and two all-passes; `wet` 0..1 of the
// reverberation mixed in. The signal keeps its length.
Signal& room(Signal& signal, float wet, double size = 1.0);

// Every second sample after a low-pass below the new limit: 44.1 kHz to 22.05 kHz.
Signal halfRate(const Signal& signal);

}  // namespace soundgen
