#pragma once
// The instruments of the music and of the effects that borrow from it: each
// gives one note (or one hit) at about full scale, soft at its start.
#include <cstdint>

#include "Signal.h"

namespace soundgen {

// Drums, made from noise and pitched envelopes.
Signal kick(float weight = 1.0f);           // a deep thump with a falling pitch
Signal snare(uint32_t seed = 21);           // a noise crack over a short tone
Signal hat(uint32_t seed = 22);             // a closed, dull hat (no sizzle)
Signal shaker(uint32_t seed = 23);          // a soft seed shaker
Signal tom(double hz, uint32_t seed = 24);  // a hand or war drum, tuned
Signal rim(uint32_t seed = 25);             // a wooden rim knock

// Pitched notes of `seconds`, their tail included.
Signal bass(double hz, double seconds);                  // round, a touch of bite
Signal lute(double hz, double seconds, uint32_t seed);   // a plucked string
Signal flute(double hz, double seconds, uint32_t seed);  // breathy, with vibrato
Signal reed(double hz, double seconds);                  // hollow, an ocarina or clarinet
Signal horn(double hz, double seconds);                  // brass, swelling in
Signal pad(double hz, double seconds);                   // slow strings, three detuned saws
Signal mallet(double hz, double seconds);                // a wooden marimba bar
Signal bell(double hz, double seconds);                  // a small bell

}  // namespace soundgen
