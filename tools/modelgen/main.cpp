// Writes the generated models into OUTDIR: `modelgen OUTDIR`.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Figure.h"
#include "GltfWriter.h"
#include "Ground.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: modelgen OUTDIR\n");
    return 2;
  }
  const fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "modelgen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  struct Item {
    const char* file;
    modelgen::ModelSpec spec;
  } items[] = {
      {"TestFigure.gltf", modelgen::figure({})},
      {"TestGround.gltf", modelgen::ground({})},
  };
  for (const Item& item : items) {
    std::string error;
    const fs::path file = out / item.file;
    if (!modelgen::GltfWriter::write(item.spec, file, error)) {
      std::fprintf(stderr, "modelgen: %s\n", error.c_str());
      return 1;
    }
    std::printf("%s\n", file.c_str());
  }
  return 0;
}
