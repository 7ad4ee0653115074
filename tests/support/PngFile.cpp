/*
 * Checks the pixel buffer against the image size, then has stb_image_write store it as a PNG.
 */
#include "tests/support/PngFile.h"

#include <stb_image_write.h>

namespace eng::test {

bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba) {
  const size_t stride = static_cast<size_t>(width) * 4;
  // A 2 x 2 image needs 16 bytes. A negative width wraps in stride, but is refused before the
  // sizes are compared.
  if (width <= 0 || height <= 0 || rgba.size() != stride * height) return false;
  std::filesystem::create_directories(file.parent_path());
  stbi_flip_vertically_on_write(1);  // a PNG lists its rows from the top
  return stbi_write_png(file.c_str(), width, height, 4, rgba.data(), static_cast<int>(stride)) != 0;
}

}  // namespace eng::test
