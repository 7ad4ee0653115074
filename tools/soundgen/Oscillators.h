#pragma once
// Sound sources: tones, noise and a plucked string.
#include <cstdint>

#include "Signal.h"

namespace soundgen {

enum class Wave { Sine, Triangle, Saw, Square };

// A tone gliding exponentially from `from` to `to` Hz over its length, full scale.
// Saw and square are band-limited at their edges (polyBLEP) to keep them clean.
Signal tone(Wave wave, double from, double to, double seconds, int rate = kRate);
inline Signal tone(Wave wave, double hz, double seconds, int rate = kRate) {
  return tone(wave, hz, hz, seconds, rate);
}

// White noise in -1..1 from our own generator, so a seed gives the same sound
// with every compiler and library.
Signal noise(double seconds, uint32_t seed, int rate = kRate);

// A plucked string (Karplus-Strong): a noise burst circulating in a delay line
// one period long, averaged and damped each pass. `damping` is the gain per
// pass, 0.9 (dull, short) to 0.999 (bright, ringing).
Signal pluck(double hz, double seconds, float damping, uint32_t seed, int rate = kRate);

}  // namespace soundgen
