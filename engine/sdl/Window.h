#pragma once
// The game's window with its OpenGL 3.3 core context (SDL2). It turns SDL's
// events into the engine's: input, screen size changes, quit requests.
#include <memory>
#include <string>

namespace eng {

struct WindowOptions {
  std::string title = "Vaskor RTS";
  int width = 1280;  // pixels, when not full screen
  int height = 720;
  bool fullscreen = false;  // desktop full screen
  bool vsync = true;
  bool resizable = true;
};

class Window {
 public:
  // Opens the window; throws std::runtime_error with SDL's reason on failure.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles pending events: input, resizes (eng::screen()), close (requestQuit).
  void pollEvents();
  // Shows the frame just drawn.
  void swap();

  int drawableWidth() const;
  int drawableHeight() const;
  void setFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  void setVsync(bool on);
  void setTitle(const std::string& title);
  // Applies what the game asked of the device: full screen (unless the player
  // chose a window), keeping the screen awake.
  void applyDeviceRequests(bool playerChoseWindow);
  // The OpenGL renderer string, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
  std::string graphicsDevice() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool fullscreen_ = false;
};

}  // namespace eng
