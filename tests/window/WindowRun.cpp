/*
 * Starts the game through a shell, gathers what it prints, and turns a PNG into pixels that tests
 * can probe. Pixels lie row after row, three bytes each, and both the loader and the pixel reader
 * depend on that layout.
 */
#include "tests/window/WindowRun.h"

#include <stb_image.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

namespace eng::test {

uint32_t Image::at(int x, int y) const {
  const size_t i = (static_cast<size_t>(y) * width + x) * 3;
  return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

size_t Image::distinctColours() const {
  std::unordered_set<uint32_t> seen;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) seen.insert(at(x, y));
  return seen.size();
}

bool haveDisplay() {
  const char* d = std::getenv("DISPLAY");
  // A DISPLAY that is set but empty counts as no display.
  return d && *d;
}

int runGame(const std::string& arguments, std::string* output) {
  // Mesa keeps some allocations until exit; they are not ours to chase.
  const std::string command =
      "ASAN_OPTIONS=detect_leaks=0 " VASKOR_BINARY " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 512> buffer{};
  std::string text;
  while (fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
  // pclose waits for the shell to end, so it comes after the output has been read to its end.
  const int status = pclose(pipe);
  if (output) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Image loadPng(const std::string& path) {
  Image image;
  int n = 0;
  stbi_set_flip_vertically_on_load(0);
  // Asking for 3 channels makes stb_image convert whatever the file holds; `n` receives the file's
  // own count and is not needed.
  unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &n, 3);
  if (!data) return {};
  image.rgb.assign(data, data + static_cast<size_t>(image.width) * image.height * 3);
  stbi_image_free(data);
  return image;
}

}  // namespace eng::test
