/*
 * Holds requests in one process-wide State until the drawing side takes them. Game code adds
 * screenshots and lines; each take empties its list, so a request is handed over once. Quality and
 * draw calls are plain values that stay until set again.
 */
#include "engine/core/Graphics.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {

struct State {
  std::vector<std::string> screenshots;
  std::vector<ScreenLine> lines;
  uint64_t linesFrame = 0;  // lines live for the frame they were drawn in
  int quality = 2;
  int drawCalls = 0;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void Graphics::requestScreenshot(std::string path) {
  state().screenshots.push_back(std::move(path));
}

std::vector<std::string> Graphics::takeScreenshotRequests() {
  return std::exchange(state().screenshots, {});
}

void Graphics::dropScreenshotRequests() {
  for (const std::string& path : takeScreenshotRequests())
    log("Screenshot#not written (nothing is drawn): " + path);
}

namespace {
// Without a current world, lines count as drawn in frame 0.
uint64_t currentFrame() {
  return World::current() ? World::current()->time().frameCount() : 0;
}
}  // namespace

void Graphics::drawScreenLine(glm::vec2 from, glm::vec2 to, glm::vec4 color, float width) {
  State& s = state();
  // Lines left from frame 7 go when the first line of frame 8 arrives, so untaken lines do not
  // pile up.
  if (s.linesFrame != currentFrame()) {  // nobody drew the old ones (headless)
    s.lines.clear();
    s.linesFrame = currentFrame();
  }
  s.lines.push_back({from, to, color, width});
}

std::vector<ScreenLine> Graphics::takeScreenLines() {
  State& s = state();
  // Lines must be taken in the frame that drew them; later they are dropped.
  if (s.linesFrame != currentFrame()) s.lines.clear();
  return std::exchange(s.lines, {});
}

int Graphics::qualityLevel() {
  return state().quality;
}
void Graphics::setQualityLevel(int level) {
  state().quality = std::clamp(level, 1, 5);
}

int Graphics::lastDrawCalls() {
  return state().drawCalls;
}
void Graphics::setLastDrawCalls(int n) {
  state().drawCalls = n;
}

}  // namespace eng
