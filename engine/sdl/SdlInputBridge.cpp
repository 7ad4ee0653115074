/*
 * Translates SDL events into InputFeed calls, with positions in drawable pixels and the origin at
 * the bottom left. start comes first, then handle for each event, and sync once the events of a
 * frame are through. Key and button numbers pass through two lookup functions that give -1 for
 * what the feed does not take, and handle drops those. The one piece of state, gTextInput, mirrors
 * whether SDL text input is on, so start, stop and sync must change both together.
 */
#include "engine/sdl/detail/SdlInputBridge.h"

#include "engine/input/InputFeed.h"
#include "engine/input/KeyCode.h"

namespace eng::SdlInputBridge {
namespace {

// Whether SDL text input is on, as last set here; sync compares it with what the input layer
// wants.
bool gTextInput = false;

// SDL's key symbols are the same numbers as ours for text keys; the others differ.
int keyCode(SDL_Keycode k) {
  switch (k) {
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDLK_AC_BACK:
      return KeyCode::Escape;  // a phone's Back key
    default:
      break;
  }
  // F1 to F12 are consecutive in SDL, so the distance from F1 carries over: SDLK_F3 gives
  // KeyCode::F1 + 2.
  if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode::F1 + static_cast<int>(k - SDLK_F1);
  if (k > 0 && k < 128) return static_cast<int>(k);  // ASCII: letters, digits, space, Return ...
  return -1;
}

// SDL numbers the middle button 2 and the right one 3, while the feed takes right as 1 and middle
// as 2, so subtracting one would swap them.
int button(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    case SDL_BUTTON_X1:
      return 3;
    case SDL_BUTTON_X2:
      return 4;
    default:
      return -1;
  }
}

}  // namespace

void start() {
  InputFeed::setTouchSupported(SDL_GetNumTouchDevices() > 0);
  // SDL2 turns text input on by itself on desktops when video starts; stopping it makes the real
  // state match the flag.
  SDL_StopTextInput();
  gTextInput = false;
}

void stop() {
  if (gTextInput) SDL_StopTextInput();
  gTextInput = false;
}

void handle(const SDL_Event& e, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  int windowW = width, windowH = height;
  if (SDL_Window* win = SDL_GetWindowFromID(e.window.windowID))
    SDL_GetWindowSize(win, &windowW, &windowH);
  // Mouse coordinates come in window points; drawing is in drawable pixels.
  const float sx = windowW > 0 ? w / static_cast<float>(windowW) : 1.0f;
  // The fallback of 1 avoids dividing by zero. With a window of 800x600 points and a drawable of
  // 1600x1200 both scales are 2, so a click at (100, 50) lands at (200, 1100), as y is flipped.
  const float sy = windowH > 0 ? h / static_cast<float>(windowH) : 1.0f;
  auto mousePos = [&](int x, int y) { return glm::vec2(x * sx, h - y * sy); };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        InputFeed::mouseMoved(mousePos(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events that SDL makes up from touches are skipped, since the finger events below
      // already report them.
      if (e.button.which != SDL_TOUCH_MOUSEID && button(e.button.button) >= 0)
        InputFeed::mouseButton(button(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                               mousePos(e.button.x, e.button.y));
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID)
        InputFeed::mouseWheel(static_cast<float>(
            e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const int code = keyCode(e.key.keysym.sym); code >= 0)
        InputFeed::key(code, e.type == SDL_KEYDOWN, e.key.repeat != 0);
      break;
    case SDL_TEXTINPUT:
      InputFeed::textTyped(e.text.text);
      break;
    case SDL_FINGERDOWN:
      // Finger positions come as fractions of the window from 0 to 1, so they scale by the
      // drawable size directly: y 0.25 at height 1000 becomes 750.
      InputFeed::fingerDown(e.tfinger.fingerId, {e.tfinger.x * w, (1.0f - e.tfinger.y) * h});
      break;
    case SDL_FINGERMOTION:
      InputFeed::fingerMoved(e.tfinger.fingerId, {e.tfinger.x * w, (1.0f - e.tfinger.y) * h});
      break;
    case SDL_FINGERUP:
      InputFeed::fingerUp(e.tfinger.fingerId, {e.tfinger.x * w, (1.0f - e.tfinger.y) * h});
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::focusLost();
      break;
    default:
      break;
  }
}

void sync() {
  // Text input (and a phone's keyboard) only while an on-screen keyboard is open.
  if (InputFeed::textInputWanted() != gTextInput) {
    // The two differ here, so flipping the flag is the same as copying the wanted state.
    gTextInput = !gTextInput;
    if (gTextInput)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

}  // namespace eng::SdlInputBridge
