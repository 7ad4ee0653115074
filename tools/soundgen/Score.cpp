/*
 * Turns text into timed sound. Note lines and step patterns are worked out as positions in beats,
 * and both reach the mix through Score::add, which converts beats to seconds. The mix is longer
 * than the loop by the tail. loop() comes last, as it sends that mix itself through the room.
 */
#include "Score.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Synth.h"

namespace soundgen {

double noteHz(std::string_view name) {
  static const int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
    throw std::invalid_argument("not a note: " + std::string(name));
  int n = semitone[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#')
    ++n, ++at;
  else if (name[at] == 'b')
    --n, ++at;
  // The length test comes first, so a name that ends at its accidental, such as "A#", throws
  // before name[at] is read.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8')
    throw std::invalid_argument("not a note: " + std::string(name));
  const int octave = name[at] - '0';
  // Semitones from A4: C#5 is 1 - 9 + 12 = 4, about 554.4 Hz.
  const int fromA4 = n - 9 + (octave - 4) * 12;
  return 440.0 * std::exp2(fromA4 / 12.0);
}

std::vector<Note> parseNotes(std::string_view text) {
  std::vector<Note> out;
  std::istringstream in{std::string(text)};
  std::string token;
  double beat = 0.0;
  while (in >> token) {
    const size_t colon = token.find(':');
    if (colon == std::string::npos) throw std::invalid_argument("no length in note " + token);
    const double beats = std::stod(token.substr(colon + 1));
    Note note{beat, beats, {}};
    const std::string pitches = token.substr(0, colon);
    if (pitches != "-") {
      size_t start = 0;
      // With <=, a trailing + yields an empty name, which noteHz rejects.
      while (start <= pitches.size()) {
        const size_t plus = pitches.find('+', start);
        const size_t end = plus == std::string::npos ? pitches.size() : plus;
        note.hz.push_back(noteHz(std::string_view(pitches).substr(start, end - start)));
        start = end + 1;
      }
    }
    out.push_back(std::move(note));
    beat += beats;
  }
  return out;
}

// loopSeconds() reads the other three members, so they must be declared before mix_. 8 bars of 4
// beats at 120 bpm make 16 s, plus the tail.
Score::Score(double bpm, int beatsPerBar, int bars, double tail)
    : bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars), mix_(loopSeconds() + tail) {}

void Score::add(const Signal& sound, double beat, float gain) {
  mix_.mix(sound, beat * beatSeconds(), gain);
}

void Score::line(std::string_view notes, double beat, const Instrument& instrument, float gain,
                 double legato, double ring) {
  for (const Note& n : parseNotes(notes)) {
    const double seconds = n.beats * beatSeconds() * legato + ring;
    for (double hz : n.hz) add(instrument(hz, seconds), beat + n.beat, gain);
  }
}

void Score::steps(std::string_view pattern, int bar, int stepsPerBeat, int times, const Signal& hit,
                  float gain, float soft) {
  std::string cells;
  for (char c : pattern)
    if (c != ' ') cells.push_back(c);
  const double barBeats = beatsPerBar_;
  for (int r = 0; r < times; ++r) {
    for (size_t i = 0; i < cells.size(); ++i) {
      if (cells[i] == '.') continue;
      // A pass may cover a fraction of a bar, as barBeats is a double: 8 cells at 4 steps a beat
      // and 4 beats a bar are half a bar, so from bar 2 the second pass starts at beat 10.
      const double beat = (bar + r * (cells.size() / (barBeats * stepsPerBeat))) * barBeats +
                          static_cast<double>(i) / stepsPerBeat;
      add(hit, beat, cells[i] == 'o' ? gain * soft : gain);
    }
  }
}

Signal Score::loop(float reverb, float peak) {
  room(mix_, reverb, 1.3);
  Signal out(loopSeconds());
  out.mix(mix_);
  // What rings past the end sounds again over the start, as when it repeats.
  const size_t length = out.size();
  // The modulo lets a tail longer than the loop wrap more than once.
  for (size_t i = length; i < mix_.size(); ++i) out[(i - length) % length] += mix_[i];
  return out.normalize(peak);
}

}  // namespace soundgen
