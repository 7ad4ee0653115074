/*
 * Builds single notes and drum hits from raw sources (tones, noise, a plucked string), filters and
 * envelopes. A layer that needs its own colour or decay is filtered and shaped before it is mixed
 * in. The buffer it joins sets the length of the result and is at least as long as its layers,
 * since Signal::mix drops what runs past the end. The functions share no state; variation comes
 * from the arguments, seeds included.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Envelope.h"
#include "Oscillators.h"
#include "Synth.h"

namespace soundgen {
namespace {

// An ADSR that fits any note: short notes get their phases shortened in proportion.
Envelope shape(double attack, double decay, float sustain, double release, double total) {
  // Attack, decay and release are each capped at 0.3 of the note, so together they take at most
  // 0.9 of it and some sustain remains. For a horn of 0.1 s the limit is 0.03 s: the 0.04 attack,
  // 0.15 decay and 0.033 release all become 0.03.
  const double limit = total * 0.3;
  return Envelope::adsr(std::min(attack, limit), std::min(decay, limit), sustain,
                        std::min(release, limit), total);
}

}  // namespace

Signal kick(float weight) {
  Signal body = tone(Wave::Sine, 140.0, 42.0, 0.35);
  Envelope({{0.0, 0.0f}, {0.003, 1.0f}, {0.05, 0.8f}, {0.35, 0.0f}}).apply(body);
  Signal knock = noise(0.03, 31);
  Biquad::lowPass(1200.0).apply(knock);
  Envelope::percussive(0.001, 0.005).apply(knock);
  Signal out(0.35);
  // weight scales the body alone; the knock keeps its level of 0.25.
  return out.mix(body, 0.0, weight).mix(knock, 0.0, 0.25f).fade(0.0, 0.02);
}

Signal snare(uint32_t seed) {
  Signal crack = noise(0.25, seed);
  Biquad::bandPass(1800.0, 0.6).apply(crack);
  Biquad::lowPass(6000.0).apply(crack);
  Envelope::percussive(0.001, 0.04).apply(crack);
  Signal body = tone(Wave::Triangle, 200.0, 160.0, 0.12);
  Envelope::percussive(0.001, 0.025).apply(body);
  Signal out(0.25);
  return out.mix(crack, 0.0, 1.6f).mix(body, 0.0, 0.6f).fade(0.0, 0.03);
}

Signal hat(uint32_t seed) {
  Signal s = noise(0.08, seed);
  Biquad::bandPass(6500.0, 1.2).apply(s);
  Biquad::lowPass(8000.0).apply(s);
  Envelope::percussive(0.001, 0.012).apply(s);
  return s.gain(2.0f).fade(0.0, 0.01);
}

Signal shaker(uint32_t seed) {
  Signal s = noise(0.12, seed);
  Biquad::bandPass(4500.0, 1.5).apply(s);
  Envelope({{0.0, 0.0f}, {0.025, 1.0f}, {0.12, 0.0f}}).apply(s);
  return s.gain(2.0f);
}

Signal tom(double hz, uint32_t seed) {
  Signal body = tone(Wave::Sine, hz * 1.4, hz, 0.5);
  Envelope({{0.0, 0.0f}, {0.003, 1.0f}}).apply(body);
  Envelope::percussive(0.003, 0.09).apply(body);
  Signal skin = noise(0.06, seed);
  Biquad::lowPass(hz * 6.0).apply(skin);
  Envelope::percussive(0.001, 0.01).apply(skin);
  Signal out(0.5);
  return out.mix(body).mix(skin, 0.0, 0.4f).fade(0.0, 0.05);
}

Signal rim(uint32_t seed) {
  Signal s = noise(0.06, seed);
  Biquad::bandPass(1500.0, 4.0).apply(s);
  Envelope::percussive(0.0008, 0.008).apply(s);
  Signal ping = tone(Wave::Sine, 900.0, 0.06);
  Envelope::percussive(0.0008, 0.01).apply(ping);
  Signal out(0.06);
  return out.mix(s, 0.0, 3.0f).mix(ping, 0.0, 0.4f).fade(0.0, 0.01);
}

Signal bass(double hz, double seconds) {
  Signal s = tone(Wave::Triangle, hz, seconds);
  Signal edge = tone(Wave::Saw, hz, seconds);
  // Only the saw is filtered, before the mix, so the triangle passes unchanged whatever the
  // cutoff.
  Biquad::lowPass(hz * 4.0, 0.9).apply(edge);
  s.mix(edge, 0.0, 0.5f);
  return shape(0.006, 0.12, 0.7f, std::min(0.06, seconds / 3), seconds).apply(s);
}

Signal lute(double hz, double seconds, uint32_t seed) {
  Signal s = pluck(hz, seconds, 0.996f, seed);
  Biquad::lowPass(std::min(hz * 6.0, 4000.0)).apply(s);
  // The string decays by itself in pluck, so it needs only a fade at each end; seconds / 4 keeps
  // the closing fade inside a very short note.
  return s.fade(0.003, std::min(0.05, seconds / 4));
}

Signal flute(double hz, double seconds, uint32_t seed) {
  Signal s = vibrato(Wave::Sine, hz, seconds, 5.0, 18.0, 0.15);
  Signal second = vibrato(Wave::Sine, hz * 2.0, seconds, 5.0, 18.0, 0.15);
  s.mix(second, 0.0, 0.12f);
  Signal breath = noise(seconds, seed);
  Biquad::bandPass(hz * 2.0, 2.0).apply(breath);
  s.mix(breath, 0.0, 0.25f);
  // Applied after the mixing, so tone, octave and breath start and stop together.
  return shape(0.05, 0.1, 0.8f, std::min(0.1, seconds / 3), seconds).apply(s);
}

Signal reed(double hz, double seconds) {
  Signal s = vibrato(Wave::Square, hz, seconds, 4.5, 12.0, 0.2);
  Biquad::lowPass(std::min(hz * 3.0, 3000.0), 0.8).apply(s);
  return shape(0.03, 0.1, 0.75f, std::min(0.08, seconds / 3), seconds).apply(s);
}

Signal horn(double hz, double seconds) {
  // The filter below opens from 1.5 to 4.5 times hz over the first 0.12 s and then holds: for 200
  // Hz, from 300 to 900 Hz.
  Signal s = vibrato(Wave::Saw, hz, seconds, 4.8, 10.0, 0.25);
  // The bell of a horn opens as it is blown harder: the brightness swells in.
  sweep(
      s, Pass::Low, [=](double t) { return hz * (1.5 + 3.0 * std::min(1.0, t / 0.12)); }, 1.2);
  return shape(0.04, 0.15, 0.8f, std::min(0.12, seconds / 3), seconds).apply(s);
}

Signal pad(double hz, double seconds) {
  Signal s(seconds);
  // At 250 Hz the saws lie at 249, 250 and 251 Hz, so neighbours beat once a second; 0.33 each
  // keeps the three together near full scale.
  for (double detune : {0.996, 1.0, 1.004})
    s.mix(tone(Wave::Saw, hz * detune, seconds), 0.0, 0.33f);
  Biquad::lowPass(std::min(hz * 3.0, 2000.0), 0.6).apply(s);
  return shape(std::min(0.4, seconds / 3), 0.3, 0.8f, std::min(0.5, seconds / 3), seconds).apply(s);
}

Signal mallet(double hz, double seconds) {
  Signal s = tone(Wave::Sine, hz, seconds);
  Envelope::percussive(0.002, 0.18).apply(s);
  Signal overtone = tone(Wave::Sine, hz * 3.93, seconds);
  Envelope::percussive(0.001, 0.025).apply(overtone);
  s.mix(overtone, 0.0, 0.35f);
  return s.fade(0.0, std::min(0.05, seconds / 4));
}

Signal bell(double hz, double seconds) {
  Signal out(seconds);
  const struct {
    double ratio;
    float level;
    double halfLife;
  } partials[] = {{1.0, 1.0f, 0.25}, {2.76, 0.4f, 0.1}, {5.40, 0.15f, 0.05}};
  for (const auto& p : partials) {
    // Partials above 7000 Hz are left out: at 1500 Hz the third would lie at 8100 Hz and is
    // skipped, while the second at 4140 Hz stays.
    if (hz * p.ratio > 7000.0) continue;
    Signal s = tone(Wave::Sine, hz * p.ratio, seconds);
    Envelope::percussive(0.002, p.halfLife).apply(s);
    out.mix(s, 0.0, p.level);
  }
  return out.fade(0.0, std::min(0.05, seconds / 4));
}

}  // namespace soundgen
