// The game's sound effects, one per clip of the sound manager. Short and
// soft-edged: every attack takes a few milliseconds, highs stay modest, and
// every clip is normalised well below full scale.
#include <cmath>

#include "Biquad.h"
#include "Catalogue.h"
#include "Envelope.h"
#include "Instruments.h"
#include "Oscillators.h"
#include "Score.h"
#include "Synth.h"

namespace soundgen {
namespace {

constexpr float kPeak = 0.75f;  // -2.5 dBFS

// A throat sound: a voiced tone gliding between pitches through vowel
// formants (f1, f2 glide from the first pair to the second).
Signal grunt(double seconds, double pitchFrom, double pitchTo, double f1From, double f1To,
             double f2From, double f2To, uint32_t seed, double rasp = 0.15) {
  Signal source = voiced(glide(pitchFrom, pitchTo, seconds), seconds, 0.02, seed);
  Signal breath = noise(seconds, seed + 1);
  source.mix(breath, 0.0, static_cast<float>(rasp));
  Signal out = vowel(source, glide(f1From, f1To, seconds), glide(f2From, f2To, seconds),
                     [](double) { return 2500.0; });
  Biquad::lowPass(3500.0).apply(out);
  Envelope({{0.0, 0.0f}, {0.02, 1.0f}, {seconds * 0.6, 0.8f}, {seconds, 0.0f}}).apply(out);
  return out.normalize(kPeak);
}

// A unit is trained: a short bright brass call, three notes up.
Signal create() {
  Signal out(0.8);
  out.mix(horn(noteHz("C4"), 0.14), 0.0, 0.8f)
      .mix(horn(noteHz("E4"), 0.14), 0.15, 0.8f)
      .mix(horn(noteHz("G4"), 0.45), 0.3, 1.0f)
      .mix(horn(noteHz("C4"), 0.45), 0.3, 0.5f);
  return room(out, 0.2f).normalize(kPeak).fade(0.0, 0.05);
}

// A Peon is trained: a homely two-note wooden call, low and short.
Signal createPeon() {
  Signal out(0.6);
  out.mix(mallet(noteHz("G3"), 0.3), 0.0, 0.9f)
      .mix(mallet(noteHz("C4"), 0.45), 0.16, 1.0f)
      .mix(flute(noteHz("C4"), 0.4, 71), 0.16, 0.4f);
  return out.normalize(kPeak).fade(0.0, 0.05);
}

// A warrior takes an order: a low "hoh!".
Signal move() {
  return grunt(0.28, 125.0, 95.0, 650.0, 450.0, 1100.0, 850.0, 81);
}

// A Peon takes an order: a higher, shorter "yep".
Signal movePeon() {
  return grunt(0.22, 175.0, 150.0, 450.0, 650.0, 1900.0, 1500.0, 82, 0.1);
}

// A warrior is selected: a questioning "hm?" that rises.
Signal select() {
  return grunt(0.3, 100.0, 135.0, 350.0, 550.0, 900.0, 1000.0, 83);
}

// A Peon is selected: a quick "huh?".
Signal selectPeon() {
  return grunt(0.25, 160.0, 210.0, 550.0, 700.0, 1500.0, 1600.0, 84, 0.1);
}

// Someone takes a blow: a dull body thud.
Signal hit(uint32_t seed, double lowHz, float slap) {
  Signal out(0.25);
  Signal thud = tone(Wave::Sine, lowHz * 1.6, lowHz, 0.2);
  Envelope::percussive(0.002, 0.03).apply(thud);
  Signal body = noise(0.2, seed);
  Biquad::lowPass(500.0).apply(body);
  Envelope::percussive(0.002, 0.025).apply(body);
  Signal leather = noise(0.05, seed + 1);
  Biquad::bandPass(1400.0, 1.0).apply(leather);
  Envelope::percussive(0.001, 0.006).apply(leather);
  out.mix(thud).mix(body, 0.0, 1.5f).mix(leather, 0.0, slap);
  return out.normalize(kPeak).fade(0.0, 0.03);
}

// A button: a soft wooden tick.
Signal click(double hz, uint32_t seed) {
  Signal out(0.09);
  Signal blip = tone(Wave::Sine, hz, hz * 0.8, 0.06);
  Envelope::percussive(0.0015, 0.008).apply(blip);
  Signal tick = noise(0.03, seed);
  Biquad::bandPass(hz * 1.8, 1.5).apply(tick);
  Envelope::percussive(0.001, 0.003).apply(tick);
  out.mix(blip, 0.0, 0.8f).mix(tick, 0.0, 0.7f);
  return out.normalize(0.6f).fade(0.0, 0.02);
}

// A unit dies: a falling "aaargh" that fades, a body falling at the end.
Signal dead() {
  const double seconds = 0.9;
  Signal source =
      voiced([](double t) { return 210.0 * std::exp2(-t * 1.3) + 20.0; }, seconds, 0.05, 91);
  Signal breath = noise(seconds, 92);
  source.mix(breath, 0.0, 0.25f);
  Signal cry = vowel(source, glide(750.0, 550.0, seconds), glide(1250.0, 950.0, seconds),
                     [](double) { return 2500.0; });
  Biquad::lowPass(3000.0).apply(cry);
  Envelope({{0.0, 0.0f}, {0.04, 1.0f}, {0.35, 0.8f}, {seconds, 0.0f}}).apply(cry);
  Signal out(1.1);
  out.mix(cry.normalize(1.0f)).mix(hit(93, 55.0, 0.0f), 0.82, 0.6f);
  return out.normalize(kPeak).fade(0.0, 0.05);
}

// A unit takes up a target: a short war cry.
Signal attack(double from, double to, double f1From, double f2From, uint32_t seed) {
  Signal out = grunt(0.45, from, to, f1From, 780.0, f2From, 1200.0, seed, 0.3);
  return room(out, 0.15f).normalize(kPeak);
}

// Blades meet: a ringing metal clash over a scrape, no hiss above 6 kHz.
// Partials come in slightly detuned pairs, so the ring shimmers as steel does.
Signal sword(double base, double ring, uint32_t seed) {
  const double seconds = 0.5;
  Signal out(seconds);
  const struct {
    double ratio;
    float level;
  } partials[] = {{1.0, 1.0f}, {1.47, 0.7f}, {2.09, 0.5f}, {2.56, 0.35f}, {3.31, 0.2f}};
  for (const auto& p : partials) {
    for (double detune : {1.0, 1.004}) {
      Signal s = tone(Wave::Sine, base * p.ratio * detune, seconds);
      Envelope::percussive(0.002, ring / std::sqrt(p.ratio)).apply(s);
      out.mix(s, 0.0, p.level * 0.5f);
    }
  }
  Signal impact = noise(0.1, seed);
  Biquad::bandPass(2500.0, 0.9).apply(impact);
  Envelope::percussive(0.001, 0.015).apply(impact);
  out.mix(impact, 0.0, 2.0f);
  Biquad::lowPass(6000.0).apply(out);
  return out.normalize(kPeak).fade(0.0, 0.08);
}

// The match is won: a horn fanfare on a drum roll, ending on a held chord.
Signal finish() {
  Signal out(3.0);
  const char* call[] = {"G4", "G4", "C5", "E5"};
  const double at[] = {0.0, 0.18, 0.36, 0.72};
  const double len[] = {0.15, 0.15, 0.33, 0.3};
  for (int i = 0; i < 4; ++i) out.mix(horn(noteHz(call[i]), len[i]), at[i], 0.8f);
  for (const char* n : {"C4", "E4", "G4", "C5"}) out.mix(horn(noteHz(n), 1.8), 1.05, 0.45f);
  for (int i = 0; i < 14; ++i) out.mix(tom(80.0, 100 + i), 0.06 * i, 0.15f + 0.03f * i);
  out.mix(tom(70.0, 120), 1.05, 1.0f);
  out.mix(bell(noteHz("C6"), 1.5), 1.05, 0.15f);
  return room(out, 0.3f).normalize(kPeak).fade(0.0, 0.3);
}

// A long press turns into a box selection: a soft rising whoop.
Signal modeMultiSelect() {
  Signal s = tone(Wave::Sine, 420.0, 880.0, 0.22);
  Signal octave = tone(Wave::Sine, 840.0, 1760.0, 0.22);
  s.mix(octave, 0.0, 0.2f);
  Envelope({{0.0, 0.0f}, {0.03, 1.0f}, {0.12, 0.8f}, {0.22, 0.0f}}).apply(s);
  return s.normalize(0.6f);
}

// "We are under attack": a low war horn, rising at its end, over two drum beats.
Signal underAttack() {
  Signal out(2.2);
  Signal call = horn(noteHz("D3"), 0.9);
  Signal answer = horn(noteHz("A3"), 0.8);
  out.mix(call, 0.05, 1.0f).mix(horn(noteHz("D2"), 0.9), 0.05, 0.5f);
  out.mix(answer, 1.0, 1.0f).mix(horn(noteHz("D3"), 0.8), 1.0, 0.5f);
  out.mix(tom(75.0, 130), 0.0, 1.2f).mix(tom(75.0, 131), 0.95, 1.2f);
  return room(out, 0.3f).normalize(kPeak).fade(0.0, 0.25);
}

// An arrow leaves: a bow string let go (a short twang that dies fast), the
// limb's thump and the swish of the arrow.
Signal bow(double hz, float damping, double swishHz, uint32_t seed) {
  Signal out(0.5);
  Signal string = pluck(hz, 0.5, damping, seed);
  Biquad::lowPass(1800.0).apply(string);
  Envelope::percussive(0.002, 0.07).apply(string);
  Signal snap = tone(Wave::Sine, hz * 2.0, hz, 0.08);
  Envelope::percussive(0.002, 0.015).apply(snap);
  Signal thump = noise(0.06, seed + 1);
  Biquad::lowPass(300.0).apply(thump);
  Envelope::percussive(0.002, 0.012).apply(thump);
  Signal swish = noise(0.3, seed + 2);
  Biquad::bandPass(swishHz, 0.8).apply(swish);
  Envelope({{0.0, 0.0f}, {0.04, 0.35f}, {0.3, 0.0f}}).apply(swish);
  out.mix(string).mix(snap, 0.0, 0.6f).mix(thump, 0.0, 0.7f).mix(swish, 0.01);
  return out.normalize(kPeak).fade(0.0, 0.05);
}

// The score counts a point: the smallest tick.
Signal score() {
  Signal s = tone(Wave::Sine, 1320.0, 0.04);
  Envelope::percussive(0.002, 0.006).apply(s);
  return s.normalize(0.5f).fade(0.0, 0.01);
}

// One hollow knock of a log.
Signal knock(double hz, uint32_t seed) {
  Signal body = tone(Wave::Sine, hz * 1.2, hz, 0.15);
  Envelope::percussive(0.002, 0.025).apply(body);
  Signal grain = noise(0.05, seed);
  Biquad::bandPass(hz * 4.0, 2.0).apply(grain);
  Envelope::percussive(0.001, 0.006).apply(grain);
  Signal out(0.15);
  return out.mix(body).mix(grain, 0.0, 0.8f);
}

// Wood is delivered: logs knocking onto the pile.
Signal bois() {
  Signal out(0.45);
  out.mix(knock(320.0, 141), 0.0, 1.0f)
      .mix(knock(260.0, 142), 0.11, 0.8f)
      .mix(knock(290.0, 143), 0.2, 0.6f);
  return out.normalize(kPeak).fade(0.0, 0.04);
}

// One coin: a short high ring of a few inharmonic partials.
Signal coin(double hz) {
  Signal out(0.3);
  for (const auto& [ratio, level] : {std::pair{1.0, 1.0f}, {1.53, 0.6f}, {2.31, 0.3f}}) {
    Signal s = tone(Wave::Sine, hz * ratio, 0.3);
    Envelope::percussive(0.001, 0.05 / ratio).apply(s);
    out.mix(s, 0.0, level);
  }
  return out;
}

// Gold is delivered: coins clinking into a chest.
Signal gold() {
  Signal out(0.55);
  out.mix(coin(2100.0), 0.0, 1.0f)
      .mix(coin(2500.0), 0.07, 0.8f)
      .mix(coin(1900.0), 0.16, 0.7f)
      .mix(coin(2300.0), 0.22, 0.5f);
  Biquad::lowPass(7000.0).apply(out);
  return out.normalize(0.65f).fade(0.0, 0.05);
}

// An axe bites a tree: a sharp, woody thunk and a short crack.
Signal arbre() {
  Signal out(0.35);
  Signal thunk = tone(Wave::Sine, 260.0, 170.0, 0.25);
  Envelope::percussive(0.002, 0.035).apply(thunk);
  Signal wood = noise(0.25, 151);
  Biquad::bandPass(900.0, 1.5).apply(wood);
  Envelope::percussive(0.0015, 0.02).apply(wood);
  Signal crack = noise(0.04, 152);
  Biquad::bandPass(2500.0, 2.0).apply(crack);
  Envelope::percussive(0.001, 0.004).apply(crack);
  out.mix(thunk).mix(wood, 0.0, 2.0f).mix(crack, 0.0, 0.8f);
  return out.normalize(kPeak).fade(0.0, 0.04);
}

// A blast: a deep thump, a rumbling roar and falling crackle.
Signal explosion() {
  const double seconds = 1.6;
  Signal boom = tone(Wave::Sine, 90.0, 32.0, seconds);
  Envelope({{0.0, 0.0f}, {0.005, 1.0f}}).apply(boom);
  Envelope::percussive(0.005, 0.18).apply(boom);
  Signal roar = noise(seconds, 161);
  sweep(
      roar, Pass::Low, [](double t) { return 1400.0 * std::exp2(-t * 3.0) + 150.0; }, 1.0);
  Envelope::percussive(0.006, 0.25).apply(roar);
  Signal crackle(seconds);
  for (int i = 0; i < 18; ++i) {
    Signal bit = noise(0.03, 170 + i);
    Biquad::bandPass(1200.0 + 90.0 * i, 2.0).apply(bit);
    Envelope::percussive(0.001, 0.005).apply(bit);
    crackle.mix(bit, 0.05 + 0.055 * i, 0.5f / (1.0f + 0.2f * i));
  }
  Signal out(seconds);
  out.mix(boom, 0.0, 1.0f).mix(roar, 0.0, 1.4f).mix(crackle, 0.0, 0.6f);
  return room(out, 0.25f).normalize(kPeak).fade(0.0, 0.2);
}

// A fireball flies: a whoosh of rising, then falling air over a fire's rumble.
Signal bouleDeFeu() {
  const double seconds = 0.8;
  Signal air = noise(seconds, 181);
  sweep(
      air, Pass::Band,
      [](double t) { return t < 0.35 ? 300.0 + 3200.0 * t : 1420.0 - 1200.0 * (t - 0.35); }, 0.7);
  Envelope({{0.0, 0.0f}, {0.3, 1.0f}, {seconds, 0.0f}}).apply(air);
  Signal fire = noise(seconds, 182);
  Biquad::lowPass(250.0).apply(fire);
  Envelope({{0.0, 0.0f}, {0.15, 1.0f}, {seconds, 0.0f}}).apply(fire);
  Signal out(seconds);
  out.mix(air).mix(fire, 0.0, 2.5f);
  return out.normalize(kPeak);
}

// A building is complete: a warm rising chime over a wooden knock.
Signal structureComplet() {
  Signal out(1.2);
  out.mix(knock(220.0, 191), 0.0, 0.7f);
  const char* notes[] = {"C5", "E5", "G5", "C6"};
  for (int i = 0; i < 4; ++i) out.mix(bell(noteHz(notes[i]), 0.9), 0.1 * i, 0.5f);
  out.mix(mallet(noteHz("C4"), 0.8), 0.3, 0.6f);
  return room(out, 0.2f).normalize(kPeak).fade(0.0, 0.1);
}

// Building work: a hammer on wood, four strikes to a loop that repeats
// back to back while the building rises.
Signal building() {
  const double seconds = 1.2;
  Signal out(seconds);
  const double at[] = {0.0, 0.3, 0.6, 0.9};
  const float level[] = {1.0f, 0.8f, 0.95f, 0.75f};
  for (int i = 0; i < 4; ++i) {
    Signal strike = knock(i % 2 ? 380.0 : 420.0, 201 + i);
    Signal ring = tone(Wave::Sine, 1650.0 + 40.0 * i, 0.15);
    Envelope::percussive(0.001, 0.012).apply(ring);
    strike.mix(ring, 0.0, 0.15f);
    out.mix(strike, at[i], level[i]);
  }
  return out.normalize(0.7f);
}

// A building comes down: a rumble with falling debris, the falls thinning
// out and dropping in pitch at no fixed step.
Signal destruction() {
  const double seconds = 1.6;
  Signal rumble = noise(seconds, 211);
  Biquad::lowPass(350.0).apply(rumble);
  Envelope({{0.0, 0.0f}, {0.05, 1.0f}, {0.5, 0.7f}, {seconds, 0.0f}}).apply(rumble);
  Signal debris(seconds);
  Signal scatter = noise(0.01, 219);  // 441 draws in -1..1
  double t = 0.02;
  for (size_t i = 0; t < seconds - 0.2; ++i) {
    const double draw = 0.5 + 0.5 * scatter[(2 * i) % scatter.size()];
    const double spread = 0.5 + 0.5 * scatter[(2 * i + 1) % scatter.size()];
    debris.mix(knock(120.0 + 260.0 * draw, 220 + static_cast<uint32_t>(i)), t,
               (1.0f - static_cast<float>(t / seconds)) * static_cast<float>(0.5 + 0.5 * spread));
    t += (0.02 + 0.1 * t) * (0.5 + spread);  // further and further apart
  }
  Signal out(seconds);
  out.mix(rumble, 0.0, 1.5f).mix(debris, 0.0, 0.8f).mix(kick(1.0f), 0.0, 0.8f);
  return room(out, 0.2f).normalize(kPeak).fade(0.0, 0.2);
}

}  // namespace

std::vector<Recipe> gameEffects() {
  return {
      {"CreatePeon", FileKind::Wav, createPeon},
      {"Create", FileKind::Wav, create},
      {"Move", FileKind::Wav, move},
      {"MovePeon", FileKind::Wav, movePeon},
      {"Hit1", FileKind::Wav, [] { return hit(101, 80.0, 0.5f); }},
      {"Hit2", FileKind::Wav, [] { return hit(103, 95.0, 0.9f); }},
      {"Clic1", FileKind::Wav, [] { return click(1200.0, 111); }},
      {"Clic2", FileKind::Wav, [] { return click(850.0, 112); }},
      {"Select", FileKind::Wav, select},
      {"SelectPeon", FileKind::Wav, selectPeon},
      {"Dead", FileKind::Wav, dead},
      {"Attack1", FileKind::Wav, [] { return attack(190.0, 140.0, 600.0, 1000.0, 121); }},
      {"Attack2", FileKind::Wav, [] { return attack(220.0, 165.0, 450.0, 1800.0, 122); }},
      {"AttackSword1", FileKind::Wav, [] { return sword(1250.0, 0.12, 131); }},
      {"AttackSword2", FileKind::Wav, [] { return sword(1480.0, 0.1, 132); }},
      {"AttackSword3", FileKind::Wav, [] { return sword(1100.0, 0.14, 133); }},
      {"Finish", FileKind::Wav, finish},
      {"ModeMultiSelect", FileKind::Wav, modeMultiSelect},
      {"WeAreUnderAttack", FileKind::Wav, underAttack},
      {"Bow", FileKind::Wav, [] { return bow(98.0, 0.99f, 2500.0, 11); }},
      {"Bow2", FileKind::Wav, [] { return bow(117.0, 0.988f, 2100.0, 14); }},
      {"Score", FileKind::Wav, score},
      {"Bois", FileKind::Wav, bois},
      {"Or", FileKind::Wav, gold},
      {"Arbre", FileKind::Wav, arbre},
      {"Explosion", FileKind::Wav, explosion},
      {"BouleDeFeu", FileKind::Wav, bouleDeFeu},
      {"StructureComplet", FileKind::Wav, structureComplet},
      {"Building", FileKind::Wav, building},
      {"Destruction", FileKind::Wav, destruction},
  };
}

}  // namespace soundgen
