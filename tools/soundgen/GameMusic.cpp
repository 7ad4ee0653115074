// The game's four music tracks. Each is a loop of whole bars: chords under a
// melody, a bass line and drums, its tail folded onto its start.
#include <map>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "Instruments.h"
#include "Score.h"

namespace soundgen {
namespace {

// A chord as the tracks play it: a bass root, four notes to break up, and
// three to hold.
struct Chord {
  double root;
  std::vector<double> broken;
  std::vector<double> held;
};

std::vector<double> hzOf(std::initializer_list<const char*> names) {
  std::vector<double> out;
  for (const char* n : names) out.push_back(noteHz(n));
  return out;
}

const Chord& chord(const std::string& name) {
  static const std::map<std::string, Chord> chords = {
      {"Am", {noteHz("A2"), hzOf({"A3", "E4", "A4", "C5"}), hzOf({"A3", "C4", "E4"})}},
      {"A", {noteHz("A2"), hzOf({"A3", "E4", "A4", "C#5"}), hzOf({"A3", "C#4", "E4"})}},
      {"Bb", {noteHz("Bb2"), hzOf({"Bb3", "F4", "Bb4", "D5"}), hzOf({"F3", "Bb3", "D4"})}},
      {"B", {noteHz("B2"), hzOf({"B3", "F#4", "B4", "D#5"}), hzOf({"F#3", "B3", "D#4"})}},
      {"C", {noteHz("C3"), hzOf({"C4", "G4", "C5", "E5"}), hzOf({"G3", "C4", "E4"})}},
      {"D", {noteHz("D3"), hzOf({"D4", "A4", "D5", "F#5"}), hzOf({"F#3", "A3", "D4"})}},
      {"Dm", {noteHz("D3"), hzOf({"D4", "A4", "D5", "F5"}), hzOf({"F3", "A3", "D4"})}},
      {"E", {noteHz("E2"), hzOf({"E3", "B3", "E4", "G#4"}), hzOf({"G#3", "B3", "E4"})}},
      {"Em", {noteHz("E2"), hzOf({"E3", "B3", "E4", "G4"}), hzOf({"G3", "B3", "E4"})}},
      {"F", {noteHz("F2"), hzOf({"F3", "C4", "F4", "A4"}), hzOf({"F3", "A3", "C4"})}},
      {"G", {noteHz("G2"), hzOf({"G3", "D4", "G4", "B4"}), hzOf({"G3", "B3", "D4"})}},
      {"Gm", {noteHz("G2"), hzOf({"G3", "D4", "G4", "Bb4"}), hzOf({"G3", "Bb3", "D4"})}},
  };
  return chords.at(name);
}

// Track 1, the menu: a calm A minor theme at 84 beats a minute. A flute sings
// over a lute picking the chords, soft strings and a hand drum.
Signal menuTheme() {
  const std::vector<std::string> bars = {"Am", "F", "C",  "G",  "Am", "F",  "Dm", "E",
                                         "F",  "G", "Em", "Am", "Dm", "Am", "F",  "E"};
  Score s(84.0, 4, static_cast<int>(bars.size()));
  const int picking[] = {0, 1, 2, 1, 3, 1, 2, 1};
  for (size_t b = 0; b < bars.size(); ++b) {
    const Chord& c = chord(bars[b]);
    const double at = 4.0 * b;
    for (int i = 0; i < 8; ++i)
      s.add(lute(c.broken[picking[i]], 1.2, 40 + i), at + 0.5 * i, i == 0 ? 0.3f : 0.2f);
    for (double hz : c.held) s.add(pad(hz, 4.0 * s.beatSeconds() + 0.3), at, 0.07f);
    s.add(bass(c.root, 2.0 * s.beatSeconds()), at, 0.22f);
    s.add(bass(c.root, 1.6 * s.beatSeconds()), at + 2.0, 0.16f);
  }
  const Signal drum = tom(85.0), drumHigh = tom(130.0);
  s.steps("x... .... o... ..o.", 0, 4, 16, drum, 0.35f, 0.6f);
  s.steps(".... o... .... o...", 0, 4, 16, drumHigh, 0.12f, 1.0f);
  s.steps("..o. ..o. ..o. ..x.", 0, 4, 16, shaker(), 0.07f);
  const auto melody = [](double hz, double seconds) { return flute(hz, seconds, 50); };
  s.line(
      "A4:1 C5:1 E5:1.5 D5:.5 "  // Am
      "C5:2 A4:1 F4:1 "          // F
      "G4:1 C5:1 E5:1 G5:1 "     // C
      "F5:.5 E5:.5 D5:2 -:1 "    // G
      "E5:1 A5:1 G5:.5 E5:.5 C5:1 "
      "D5:.5 C5:.5 A4:1 C5:2 "
      "D5:1 F5:1 E5:.5 D5:.5 C5:1 "
      "B4:2 G#4:1 -:1 "
      "A5:1.5 G5:.5 F5:1 C5:1 "  // F
      "D5:1.5 E5:.5 G5:2 "       // G
      "G5:1 E5:1 B4:1 E5:1 "     // Em
      "C5:3 -:1 "                // Am
      "F5:1 E5:1 D5:1 A4:1 "     // Dm
      "C5:1.5 B4:.5 A4:1 E4:1 "  // Am
      "F4:1 A4:1 C5:1 D5:1 "     // F
      "B4:1 G#4:1 E4:1 -:1",     // E, back to A
      0.0, melody, 0.6f, 0.92);
  return s.loop(0.35f, 0.7f);
}

// Track 2, the match: a driving D minor theme at 126 beats a minute. War
// drums and a pumping bass for four bars, then horns call over them.
Signal matchTheme() {
  const std::vector<std::string> bars = {"Dm", "Dm", "Bb", "C",  "Dm", "Bb", "C",  "Dm", "Dm", "Bb",
                                         "C",  "A",  "Gm", "Dm", "Bb", "A",  "Gm", "Dm", "Bb", "A"};
  Score s(126.0, 4, static_cast<int>(bars.size()));
  const double beat = s.beatSeconds();
  const double pump[] = {1, 1, 2, 1, 1, 1, 2, 1.5};  // root, octave, fifth: eighths that drive
  for (size_t b = 0; b < bars.size(); ++b) {
    const Chord& c = chord(bars[b]);
    const double at = 4.0 * b;
    for (int i = 0; i < 8; ++i)
      s.add(bass(c.root * 0.5 * pump[i], 0.45 * beat), at + 0.5 * i, 0.3f);
    if (b >= 4)
      for (double hz : c.held) s.add(pad(hz, 4.0 * beat + 0.2), at, 0.07f);
    else
      s.add(horn(c.root, 1.5 * beat), at, 0.25f);  // a low call on each bar of the groove
  }
  s.steps("x... x... x... x..x", 0, 4, 20, kick(), 0.55f);
  s.steps(".... x... .... x...", 0, 4, 20, snare(), 0.35f);
  s.steps("x.o. x.o. x.o. x.oo", 0, 4, 20, hat(), 0.12f);
  const Signal war = tom(95.0), warHigh = tom(140.0);
  s.steps("..x. ..x. .x.. x.x.", 0, 4, 4, war, 0.35f);
  s.steps("..x. ..x. .x.. x.x.", 12, 4, 4, war, 0.3f);
  s.steps(".... .... x.x. xxxx", 11, 4, 1, warHigh, 0.3f, 0.6f);  // fills into each section
  s.steps(".... .... x.x. xxxx", 19, 4, 1, warHigh, 0.3f, 0.6f);
  s.line(
      "D5:.5 D5:.5 F5:.5 D5:.5 A5:1 G5:.5 F5:.5 "  // Dm
      "F5:1 D5:.5 F5:.5 D5:1 Bb4:1 "               // Bb
      "E5:.5 E5:.5 G5:.5 E5:.5 C5:1 D5:.5 E5:.5 "  // C
      "F5:1.5 E5:.5 D5:2 "                         // Dm
      "D5:.5 D5:.5 F5:.5 D5:.5 A5:1 Bb5:.5 A5:.5 "
      "G5:1 F5:.5 G5:.5 F5:1 D5:1 "
      "E5:.5 F5:.5 G5:.5 E5:.5 C5:1 E5:1 "
      "C#5:1.5 D5:.5 E5:2 "       // A
      "Bb4:1 D5:1 G5:1.5 F5:.5 "  // Gm
      "F5:1 A4:1 D5:2 "           // Dm
      "D5:1 F5:1 Bb5:1.5 A5:.5 "  // Bb
      "A5:1 G5:.5 F5:.5 E5:2 "    // A
      "G5:.5 G5:.5 Bb5:.5 G5:.5 D5:1 G5:1 "
      "F5:.5 F5:.5 A5:.5 F5:.5 D5:2 "
      "D5:1 F5:.5 D5:.5 C5:1 Bb4:1 "
      "A4:1 C#5:1 E5:1 -:1",  // A, back to the groove
      16.0, horn, 0.55f, 0.85);
  // The same tune an octave down on a plucked string gives the horns a bite.
  const auto bite = [](double hz, double seconds) { return lute(hz * 0.5, seconds, 60); };
  s.line(
      "D5:.5 D5:.5 F5:.5 D5:.5 A5:1 G5:.5 F5:.5 F5:1 D5:.5 F5:.5 D5:1 Bb4:1 "
      "E5:.5 E5:.5 G5:.5 E5:.5 C5:1 D5:.5 E5:.5 F5:1.5 E5:.5 D5:2 "
      "D5:.5 D5:.5 F5:.5 D5:.5 A5:1 Bb5:.5 A5:.5 G5:1 F5:.5 G5:.5 F5:1 D5:1 "
      "E5:.5 F5:.5 G5:.5 E5:.5 C5:1 E5:1 C#5:1.5 D5:.5 E5:2",
      16.0, bite, 0.2f, 0.9, 0.2);
  return s.loop(0.18f, 0.7f);
}

// Track 3: a wandering E minor theme at 105 beats a minute, a reed over a
// marimba figure and hand drums.
Signal wanderTheme() {
  const std::vector<std::string> bars = {"Em", "D",  "C", "D", "Em", "D",  "C", "B",
                                         "Am", "Em", "C", "D", "Am", "Em", "C", "B"};
  Score s(105.0, 4, static_cast<int>(bars.size()));
  const double beat = s.beatSeconds();
  const int figure[] = {0, 2, 1, 3, 0, 2, 1, 2};
  for (size_t b = 0; b < bars.size(); ++b) {
    const Chord& c = chord(bars[b]);
    const double at = 4.0 * b;
    for (int i = 0; i < 8; ++i) s.add(mallet(c.broken[figure[i]], 0.8), at + 0.5 * i, 0.25f);
    s.add(bass(c.root, 1.8 * beat), at, 0.25f);
    s.add(bass(c.root, 0.9 * beat), at + 2.0, 0.18f);
    s.add(bass(c.root * 1.5, 0.9 * beat), at + 3.0, 0.15f);
  }
  s.steps("x..o ..x. x..o ....", 0, 4, 16, tom(110.0), 0.3f);
  s.steps(".... x... .... x..o", 0, 4, 16, rim(), 0.18f);
  s.steps("o.o. o.o. o.o. o.o.", 0, 4, 16, shaker(), 0.1f);
  s.line(
      "B4:1.5 A4:.5 G4:1 E4:1 "  // Em
      "F#4:1 A4:1 D5:2 "         // D
      "E5:1.5 D5:.5 C5:1 G4:1 "  // C
      "A4:3 -:1 "                // D
      "B4:1 E5:1 D5:.5 B4:.5 G4:1 "
      "A4:1 F#4:1 D4:1 F#4:1 "
      "G4:1 A4:1 B4:1 C5:1 "
      "D#5:1 B4:1 F#4:2 "        // B
      "A4:1 C5:1 E5:1.5 D5:.5 "  // Am
      "B4:2 G4:1 E4:1 "          // Em
      "C5:1 E5:1 G5:1 E5:1 "     // C
      "F#5:1.5 E5:.5 D5:2 "      // D
      "E5:1 C5:1 A4:1 C5:1 "     // Am
      "B4:1.5 A4:.5 G4:2 "       // Em
      "G4:1 C5:1 B4:1 A4:1 "     // C
      "F#4:1 A4:1 B4:2",         // B, back to E minor
      0.0, reed, 0.55f, 0.9);
  return s.loop(0.28f, 0.7f);
}

// Track 4: a proud C major march at 112 beats a minute, horns in two parts
// over a marching snare and a deep drum.
Signal marchTheme() {
  const std::vector<std::string> bars = {"C", "F", "G", "C",  "Am", "F", "G", "G",
                                         "F", "C", "G", "Am", "F",  "C", "D", "G"};
  Score s(112.0, 4, static_cast<int>(bars.size()));
  const double beat = s.beatSeconds();
  for (size_t b = 0; b < bars.size(); ++b) {
    const Chord& c = chord(bars[b]);
    const double at = 4.0 * b;
    for (int i = 0; i < 4; ++i)
      s.add(bass(i % 2 ? c.root * 1.5 : c.root, 0.8 * beat), at + i, 0.25f);
    for (double hz : c.held) {
      s.add(horn(hz, 0.9 * beat), at, 0.1f);  // the second horns stab the chord
      s.add(horn(hz, 0.9 * beat), at + 2.0, 0.08f);
    }
  }
  s.steps("x... .... x... ....", 0, 4, 16, tom(65.0), 0.4f);
  s.steps("x..o x.o. x..o x.oo", 0, 4, 16, snare(), 0.22f, 0.4f);
  s.steps("x... x... x... x...", 0, 4, 16, kick(0.6f), 0.35f);
  s.line(
      "G4:1 C5:1 E5:1.5 D5:.5 "  // C
      "F5:1 E5:.5 D5:.5 C5:2 "   // F
      "D5:1 G4:1 B4:1 D5:1 "     // G
      "E5:3 -:1 "                // C
      "E5:1 A5:1 G5:1 E5:1 "     // Am
      "F5:1 E5:.5 D5:.5 C5:2 "   // F
      "B4:1 C5:1 D5:1 E5:1 "     // G
      "D5:3 -:1 "                // G
      "A5:1.5 G5:.5 F5:1 C5:1 "  // F
      "E5:1.5 D5:.5 C5:2 "       // C
      "D5:1 B4:1 G4:1 B4:1 "     // G
      "C5:1 E5:1 A5:2 "          // Am
      "A5:1 G5:1 F5:1 A5:1 "     // F
      "G5:1.5 E5:.5 C5:2 "       // C
      "F#5:1 E5:1 D5:1 C5:1 "    // D
      "B4:1 D5:1 G5:1 -:1",      // G, back to C
      0.0, horn, 0.55f, 0.88);
  return s.loop(0.25f, 0.7f);
}

}  // namespace

std::vector<Recipe> gameMusic() {
  return {
      {"Musique1", FileKind::OggVorbis, menuTheme},
      {"Musique2", FileKind::OggVorbis, matchTheme},
      {"Musique3", FileKind::OggVorbis, wanderTheme},
      {"Musique4", FileKind::OggVorbis, marchTheme},
  };
}

}  // namespace soundgen
