#include "game/bot/BotGestures.h"

#include <optional>

#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "game/bot/ScreenProjection.h"

namespace bot {
namespace {

constexpr int kSettle = 6;     // frames after a gesture before the next one
constexpr int kDoubleGap = 3;  // frames between the two clicks of a double click
constexpr int kRectangleFrames = 10;
constexpr int kPanFrames = 30;    // a slow drag leaves little glide behind it
constexpr int kGhostFrames = 20;  // the ghost follows the pointer and turns green or red
constexpr int kKeyFrames = 4;     // Ctrl is held down this long round the group key
constexpr float kProbe = 5;       // world units: the step that measures pixels per unit
// Seconds a finger stays still before it draws a rectangle: past the game's half-second long press.
constexpr float kLongPress = 0.6f;
// Frames after a tutorial's gesture: its instruction plate is rewritten every 0.2 s, so the
// next one shows by then.
constexpr int kReadAgain = 14;

void doubleClick(eng::InputInjector& in, glm::vec2 at) {
  in.click(at).wait(kDoubleGap).click(at).wait(kSettle);
}

}  // namespace

std::optional<PanDrag> panToward(const eng::Camera& camera, const MapArea& area, glm::vec3 to,
                                 float longest) {
  const glm::vec2 centre = area.centre();
  const std::optional<glm::vec3> looking = groundUnder(camera, centre);
  if (!looking) return std::nullopt;
  glm::vec3 way = to - *looking;
  way.y = 0;
  const float distance = glm::length(way);
  if (distance < 1) return std::nullopt;
  const glm::vec3 probe = *looking + way * (kProbe / distance);
  const glm::vec3 s = camera.worldToScreenPoint(probe);
  const glm::vec2 step = glm::vec2(s.x, s.y) - centre;
  const float pixelsPerUnit = glm::length(step) / kProbe;
  if (pixelsPerUnit <= 0) return std::nullopt;
  const float pixels = std::min(longest, pixelsPerUnit * distance);
  const glm::vec2 d = glm::normalize(step) * pixels;
  // The map follows the finger: dragging the far point to the centre brings it there.
  return PanDrag{centre + d * 0.5f, centre - d * 0.5f};
}

void play(const BotAction& a, eng::InputInjector& in, eng::InputInjector& held,
          const eng::Camera* camera, const MapArea& area) {
  switch (a.kind) {
    case Act::Wait:
      break;
    case Act::Press:
      in.click(a.button.center()).wait(kSettle);
      break;
    case Act::Place:
      in.moveMouse(a.target).wait(kGhostFrames);
      break;
    case Act::Drop:
      in.click(a.target).wait(kGhostFrames);
      break;
    case Act::Zoom:
      in.wheel(static_cast<float>(a.count)).wait(kSettle);
      break;
    case Act::Look:
      if (camera)
        if (const auto drag = panToward(*camera, area, a.point))
          in.drag(drag->from, drag->to, kPanFrames).wait(kSettle);
      break;
    case Act::SelectArea:
      in.mouseDrag(a.from, a.to, kRectangleFrames).wait(kSettle);
      doubleClick(in, a.target);
      break;
    case Act::Enlist:
      // Ctrl goes down on the second track once the rectangle has been drawn.
      in.mouseDrag(a.from, a.to, kRectangleFrames).wait(kSettle);
      held.wait(kRectangleFrames + 1 + kSettle).holdKey(eng::KeyCode::LeftControl, kKeyFrames);
      in.wait(1).keyPress(eng::KeyCode::Alpha1).wait(kSettle);
      break;
    case Act::Recall:
      in.keyPress(eng::KeyCode::Alpha1).wait(kSettle);
      doubleClick(in, a.target);
      break;
    case Act::Select:
      in.mouseDrag(a.from, a.to, kRectangleFrames).wait(kSettle);
      break;
    case Act::Order:
      doubleClick(in, a.target);
      break;
    case Act::Glance:
      in.click(a.target).wait(kSettle);
      break;
    case Act::Tap:
      in.tap(a.target).wait(kReadAgain);
      break;
    case Act::DoubleTap:
      in.doubleTap(a.target).wait(kReadAgain);
      break;
    case Act::HoldAndDrag:
      in.holdThenDrag(a.from, a.to, kLongPress, kRectangleFrames).wait(kReadAgain);
      break;
  }
}

}  // namespace bot
