#pragma once
// The interface service of a world: the canvases in draw order, the pointer's
// hits on them, button presses and clicks, and the list of what to draw.
//
// Once a frame, after the input phase, it reads the primary pointer (mouse
// button 0, which is also the first finger) and hands presses to buttons; the
// clicked button runs its operations in the interface pass. Hit tests go in
// draw order: screen canvases by sort order, and within a canvas later
// siblings over earlier ones and children over their parents. Hidden objects,
// disabled components and world-space canvases never take the pointer.
//
// On a desktop, while an on-screen keyboard is open, it also draws a text
// entry box with the keyboard's text over everything (a phone shows its own).
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Service.h"
#include "engine/ui/UiDrawItem.h"

namespace eng {

namespace detail {
struct UiFrame;
}

class Button;
class Canvas;
class Frustum;
class Object;
class World;

// The pointer as the interface read it from Input this frame.
struct UiPointer {
  glm::vec2 position{0.0f};        // primary pointer, pixels, origin bottom left
  bool down = false;               // the primary button or first finger went down this frame
  bool held = false;               // it is down now
  bool up = false;                 // it went up this frame
  std::vector<glm::vec2> touches;  // every finger on the screen, pixels, origin bottom left
};

// How the desktop's text entry box looks while the on-screen keyboard is open
// (reference units of the 800 x 480 screen, scaled like a screen canvas).
struct TextEntryStyle {
  glm::vec2 offset{0.0f, 60.0f};                // middle of the box from the screen's middle
  glm::vec2 size{560.0f, 56.0f};                // width and height of the box
  glm::vec4 boxColor{0.0f, 0.0f, 0.0f, 0.75f};  // r, g, b, a
  glm::vec4 textColor{1.0f};                    // r, g, b, a
  glm::vec4 placeholderColor{1.0f, 1.0f, 1.0f, 0.45f};  // shown while the text is empty
  std::string font = "Fonts/ObelixProB-cyr";            // resource name
  float fontSize = 28.0f;                               // reference units
  float padding = 12.0f;                                // text inset from the box's left edge
};

class UiSystem : public Service {
 public:
  // The world's interface service, added on first use.
  static UiSystem& of(World& world);
  explicit UiSystem(World& world) : world_(&world) {}

  void onPhase(Phase phase, World& world) override;
  void onSceneUnloading(World& world) override;

  // True when the primary pointer or any finger is over a raycast-target
  // element of an active screen canvas, or over the text entry box; the
  // game's world input ignores such presses. Reads the layout at the moment
  // of the call, the pointer as read this frame.
  bool isPointerOverControl();
  // The object of the topmost raycast target at a screen point, or nullptr.
  Object* hitTest(glm::vec2 screenPoint) const;
  // The pointer as read this frame: pixels, origin bottom left; and its y
  // from the top (screen height minus y), as the interface pass measures it.
  const UiPointer& pointer();
  float pointerYFromTop();

  // The button held down since the current press began on it, or nullptr.
  Button* pressedButton() const;
  // The pointer is still over the held button.
  bool pressedButtonUnderPointer() const { return pressedOver_; }

  // What to draw now, in draw order (see UiDrawItem.h); made anew at every
  // call. With a view, world-space elements wholly outside it are left out.
  const std::vector<UiDrawItem>& drawList(const Frustum* view = nullptr);
  // The look of the desktop's text entry box; the game may restyle it.
  TextEntryStyle textEntryStyle;

  // Reads the pointer from Input and hands out presses and clicks, once a
  // frame (the physics phase calls it; so does any query that comes first).
  void ensureFrame();

  // Canvases register themselves while enabled.
  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);
  // Enabled root canvases of one kind in draw order, the topmost last.
  std::vector<Canvas*> canvases(bool worldSpace) const;

 private:
  Button* buttonAt(Object& hit) const;
  // A world element wholly outside `view` (when given) is left out.
  void appendGraphics(Object& object, const detail::UiFrame& frame, const Frustum* view,
                      bool worldSpace);
  // The next item of the list, reset, reusing an old item's storage.
  UiDrawItem& nextItem();
  void appendTextEntry();
  // The text entry box in pixels while it shows, or an empty rectangle.
  UiRect textEntryBox() const;
  bool overControlAt(glm::vec2 screenPoint) const;
  static UiPointer readPointer();

  World* world_;  // the world owns this service
  std::vector<Ref<Canvas>> canvases_;
  uint64_t frame_ = ~uint64_t{0};  // frame whose pointer was read
  UiPointer pointer_;
  Ref<Button> pressed_;
  bool pressedOver_ = false;
  std::vector<UiDrawItem> drawList_;
  size_t used_ = 0;                // items of drawList_ filled by this call
  std::vector<UiDrawItem> spare_;  // items set aside, kept for their strings' storage
};

}  // namespace eng
