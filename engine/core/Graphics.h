#pragma once
// What game code asks of the drawing without knowing it: screenshots,
// screen-space lines, the quality level, and what the last frame cost.
// Headless runs have no drawing: requests are kept and ignored.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace eng {

struct ScreenLine {
  glm::vec2 from, to;  // pixels, origin bottom left
  glm::vec4 color;     // r, g, b, a in 0..1
  float width = 2.0f;  // pixels
};

class Graphics {
 public:
  // Writes the next drawn frame to a PNG file.
  static void requestScreenshot(std::string path);
  static std::vector<std::string> takeScreenshotRequests();
  // Runs without drawing call it after every frame: each request is dropped and
  // logged as not written, so no run claims a file it never wrote.
  static void dropScreenshotRequests();

  // A line drawn over the scene in this frame only.
  static void drawScreenLine(glm::vec2 from, glm::vec2 to, glm::vec4 color, float width = 2.0f);
  static std::vector<ScreenLine> takeScreenLines();

  // 1 to 5, 1 the lowest: half the particles and textures with hard texel edges (nearest);
  // 2 and above draw particles in full and smooth textures trilinear (mipmapped).
  static int qualityLevel();
  static void setQualityLevel(int level);

  // Filled by the drawing back end after every frame.
  static int lastDrawCalls();
  static void setLastDrawCalls(int n);
};

}  // namespace eng
