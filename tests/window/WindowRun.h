#pragma once
// Runs the real game binary in a window (under the test display) and reads
// back what it drew.
#include <cstdint>
#include <string>
#include <vector>

namespace eng::test {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;         // rows from the top
  uint32_t at(int x, int y) const;  // 0xRRGGBB, (0, 0) at the top left
  size_t distinctColours() const;
};

// True when an X display is there to open windows on.
bool haveDisplay();
// Runs vaskor with the arguments; returns its exit status and its output.
int runGame(const std::string& arguments, std::string* output = nullptr);
// Loads a PNG written by the game; an empty image when unreadable.
Image loadPng(const std::string& path);

}  // namespace eng::test
