#pragma once
// Music on a beat grid: notes written as text, drums as step patterns, and a
// loop whose ringing tail wraps round to its start, so that it repeats
// without a seam.
//
// Notes: "A4:1 C5:.5 -:.5 A3+C4+E4:4" is A4 for a beat, C5 for half a beat,
// half a beat of rest, then a chord for four beats. Note names are a letter,
// an optional # or b, and an octave (A4 = 440 Hz).
// Steps: "x..o x..." is one character a step (spaces are ignored): x a full
// hit, o a soft one, . none.
#include <functional>
#include <string_view>
#include <vector>

#include "Signal.h"

namespace soundgen {

// Hz of a note name such as "A4", "C#5" or "Bb2"; throws std::invalid_argument.
double noteHz(std::string_view name);

struct Note {
  double beat;             // start, in beats from the start of the line
  double beats;            // length
  std::vector<double> hz;  // one for a note, several for a chord; empty for a rest
};
std::vector<Note> parseNotes(std::string_view text);

// An instrument: a note of `hz` lasting `seconds`.
using Instrument = std::function<Signal(double hz, double seconds)>;

class Score {
 public:
  // `bars` of `beatsPerBar` at `bpm`; `tail` seconds of room for the last notes to ring.
  Score(double bpm, int beatsPerBar, int bars, double tail = 4.0);

  double beatSeconds() const { return 60.0 / bpm_; }
  int beatsPerBar() const { return beatsPerBar_; }
  double loopSeconds() const { return bars_ * beatsPerBar_ * beatSeconds(); }

  // Places a sound `beat` beats in.
  void add(const Signal& sound, double beat, float gain);
  // Plays a line of notes from `beat`; each note sounds `legato` of its length
  // plus `ring` seconds (a pluck rings on, a flute stops).
  void line(std::string_view notes, double beat, const Instrument& instrument, float gain,
            double legato = 0.95, double ring = 0.0);
  // Plays a step pattern from `bar`, `stepsPerBeat` steps a beat, repeated
  // `times` times; soft hits at `soft` of the gain.
  void steps(std::string_view pattern, int bar, int stepsPerBeat, int times, const Signal& hit,
             float gain, float soft = 0.45f);

  // The whole mix through a room, the tail folded onto the start, at `peak`.
  Signal loop(float reverb, float peak);

 private:
  double bpm_;
  int beatsPerBar_;
  int bars_;
  Signal mix_;
};

}  // namespace soundgen
