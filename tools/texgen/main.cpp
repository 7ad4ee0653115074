// Writes the generated textures, overwriting what is there:
//   texgen OUTDIR   the game's textures (assets/resources/Textures)
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>

#include "Clouds.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: texgen OUTDIR    game textures (assets/resources/Textures)\n");
    return 2;
  }
  const fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "texgen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  // The fog of war: dark, cloudy and opaque; the fog plane clears it texel by texel.
  const texgen::CloudLook fog;
  const fs::path file = out / "Fog.png";
  if (!stbi_write_png(file.c_str(), fog.size, fog.size, 3, texgen::clouds(fog).data(),
                      fog.size * 3)) {
    std::fprintf(stderr, "texgen: cannot write %s\n", file.c_str());
    return 1;
  }
  std::printf("%s\n", file.c_str());
  return 0;
}
