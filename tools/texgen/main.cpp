// Writes the generated textures, overwriting what is there:
//   texgen OUTDIR   the game's textures (assets/resources/Textures)
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>

#include "Clouds.h"
#include "Liquids.h"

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
  auto write = [&](const char* name, int width, int height, int channels,
                   const std::vector<uint8_t>& pixels) {
    const fs::path file = out / name;
    if (!stbi_write_png(file.c_str(), width, height, channels, pixels.data(), width * channels)) {
      std::fprintf(stderr, "texgen: cannot write %s\n", file.c_str());
      return false;
    }
    std::printf("%s\n", file.c_str());
    return true;
  };
  // The fog of war: dark, cloudy and opaque; the fog plane clears it texel by texel.
  const texgen::CloudLook fog;
  if (!write("Fog.png", fog.size, fog.size, 1, texgen::clouds(fog))) return 1;
  // The water of the maps: 4 x 4 frames of 128 pixels, two seconds a loop at 8 a second.
  const texgen::SheetLook water{128, 4, 4, 11};
  if (!write("Water.png", water.frame * water.columns, water.frame * water.rows, 3,
             texgen::waterSheet(water)))
    return 1;
  // The cauldron's brew: 4 x 4 frames of 64 pixels.
  const texgen::SheetLook brew{64, 4, 4, 5};
  if (!write("Brew.png", brew.frame * brew.columns, brew.frame * brew.rows, 3,
             texgen::brewSheet(brew)))
    return 1;
  return 0;
}
