// soundgen SET OUTDIR: synthesises a set of clips into OUTDIR, overwriting
// what is there, and checks their levels (peaks below -1 dBFS, after
// encoding for Ogg Vorbis). The sets:
//   tests    the engine tests' clips           soundgen tests tests/resources/TestSounds
//   effects  the game's effects (22.05 kHz)    soundgen effects assets/resources/Sounds
//   music    the game's four tracks            soundgen music assets/resources/Music
// `cmake --build --preset asan --target sounds` regenerates the game's two sets.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>

#include "Catalogue.h"
#include "Levels.h"
#include "SoundFiles.h"
#include "Synth.h"

namespace fs = std::filesystem;

namespace {

const soundgen::SoundSet* findSet(const char* name) {
  for (const soundgen::SoundSet& s : soundgen::kSets)
    if (std::strcmp(s.name, name) == 0) return &s;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const soundgen::SoundSet* set = argc == 3 ? findSet(argv[1]) : nullptr;
  if (!set) {
    std::fprintf(stderr, "usage: soundgen tests|effects|music OUTDIR\n");
    return 2;
  }
  const fs::path outDir = argv[2];
  bool loud = false;
  try {
    fs::create_directories(outDir);
    for (const soundgen::Recipe& r : set->recipes()) {
      soundgen::Signal signal = r.make();
      if (set->halfRate) signal = soundgen::halfRate(signal);
      const bool wav = r.kind == soundgen::FileKind::Wav;
      const fs::path file = outDir / (r.name + (wav ? ".wav" : ".ogg"));
      soundgen::Levels levels = soundgen::levelsOf(signal);
      if (wav) {
        soundgen::writeWav(file, signal);
      } else {
        soundgen::writeOggVorbis(file, signal);
        levels.peakDb = soundgen::decodedLevels(file).peakDb;
      }
      std::printf("%s (%.3f s, %d Hz, %zu bytes): peak %.1f dBFS, RMS %.1f dBFS\n",
                  file.string().c_str(), signal.seconds(), signal.rate(),
                  static_cast<size_t>(fs::file_size(file)), levels.peakDb, levels.rmsDb);
      if (levels.peakDb > soundgen::kMaxPeakDb) {
        std::fprintf(stderr, "soundgen: %s peaks at %.1f dBFS, above %.1f\n", file.string().c_str(),
                     levels.peakDb, soundgen::kMaxPeakDb);
        loud = true;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
  return loud ? 1 : 0;
}
