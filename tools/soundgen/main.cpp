// soundgen OUTDIR: synthesises clips into OUTDIR, overwriting what is there.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "Catalogue.h"
#include "SoundFiles.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTDIR\n");
    return 2;
  }
  const fs::path outDir = argv[1];
  try {
    fs::create_directories(outDir);
    for (const soundgen::Recipe& r : soundgen::testSounds()) {
      const soundgen::Signal signal = r.make();
      const bool wav = r.kind == soundgen::FileKind::Wav;
      const fs::path file = outDir / (r.name + (wav ? ".wav" : ".ogg"));
      if (wav)
        soundgen::writeWav(file, signal);
      else
        soundgen::writeOggVorbis(file, signal);
      std::printf("%s (%.3f s)\n", file.string().c_str(), signal.seconds());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
