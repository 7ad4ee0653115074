// The clips of the engine's audio tests. Their lengths are part of the tests
// (0.25 s, 0.5 s, 1.0 s and 0.75 s); the sounds only need to be pleasant.
#include "Biquad.h"
#include "Catalogue.h"
#include "Envelope.h"
#include "Oscillators.h"

namespace soundgen {
namespace {

// A short button tick: a high blip over a very short burst of filtered noise.
Signal click() {
  Signal out(0.25);
  Signal blip = tone(Wave::Sine, 1800.0, 1400.0, 0.05);
  Envelope::percussive(0.0005, 0.004).apply(blip);
  Signal tick = noise(0.02, 7);
  Biquad::bandPass(3500.0, 1.5).apply(tick);
  Envelope::percussive(0.0002, 0.002).apply(tick);
  return out.mix(blip, 0.0, 0.7f).mix(tick, 0.0, 0.9f).normalize(0.8f);
}

// A bow string let go: a low plucked string, a dull thump of the limb, and a
// faint swish of the arrow leaving.
Signal bow() {
  Signal out(0.5);
  Signal string = pluck(98.0, 0.5, 0.994f, 11);
  Biquad::lowPass(2500.0).apply(string);
  Signal thump = noise(0.06, 12);
  Biquad::lowPass(300.0).apply(thump);
  Envelope::percussive(0.001, 0.012).apply(thump);
  Signal swish = noise(0.25, 13);
  Biquad::bandPass(2500.0, 0.8).apply(swish);
  Envelope({{0.0, 0.0f}, {0.03, 0.3f}, {0.25, 0.0f}}).apply(swish);
  out.mix(string).mix(thump, 0.0, 1.5f).mix(swish, 0.01);
  return out.normalize(0.8f).fade(0.0, 0.05);
}

// An A minor chord that loops without a seam: every partial and the tremolo
// have a whole number of periods in the clip's one second.
Signal chordLoop() {
  Signal out(1.0);
  out.mix(tone(Wave::Sine, 110.0, 1.0), 0.0, 0.5f)
      .mix(tone(Wave::Triangle, 220.0, 1.0), 0.0, 0.35f)
      .mix(tone(Wave::Triangle, 262.0, 1.0), 0.0, 0.3f)
      .mix(tone(Wave::Triangle, 330.0, 1.0), 0.0, 0.3f);
  Signal tremolo = tone(Wave::Sine, 4.0, 1.0).gain(0.15f);
  for (size_t i = 0; i < tremolo.size(); ++i) tremolo[i] += 0.85f;
  return out.modulate(tremolo).normalize(0.5f);
}

// A small bell: inharmonic partials, the higher ones dying sooner.
Signal chime() {
  Signal out(0.75);
  const double base = 880.0;
  const struct {
    double ratio;
    float level;
    double halfLife;
  } partials[] = {{1.0, 1.0f, 0.18}, {2.76, 0.5f, 0.08}, {5.40, 0.25f, 0.04}, {8.93, 0.12f, 0.02}};
  for (const auto& p : partials) {
    Signal s = tone(Wave::Sine, base * p.ratio, 0.75);
    Envelope::percussive(0.002, p.halfLife).apply(s);
    out.mix(s, 0.0, p.level);
  }
  return out.normalize(0.8f).fade(0.0, 0.02);
}

}  // namespace

std::vector<Recipe> testSounds() {
  return {
      {"Click", FileKind::Wav, click},
      {"Bow", FileKind::Wav, bow},
      {"ChordLoop", FileKind::Wav, chordLoop},
      {"Chime", FileKind::OggVorbis, chime},
  };
}

}  // namespace soundgen
