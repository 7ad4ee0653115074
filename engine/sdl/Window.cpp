/*
 * Owns the SDL window and its OpenGL context, and keeps the shared screen size in step with the
 * drawable. The constructor starts video, opens the window, creates the context and only then sets
 * vsync, reads sizes and starts the input bridge, as each step needs the one before; the
 * destructor undoes them in reverse. Each frame, pollEvents feeds input and swap presents the
 * picture.
 */
#include "engine/sdl/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>

#include "engine/core/ExitHooks.h"
#include "engine/core/Screen.h"
#include "engine/platform/Device.h"
#include "engine/sdl/detail/SdlInputBridge.h"

namespace eng {

// Holds the SDL handles, so that Window.h needs no SDL header.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

Window::Window(const WindowOptions& o) : impl_(std::make_unique<Impl>()) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start video: ") + SDL_GetError());
  // The context attributes must be set before the window is created, because SDL picks the
  // window's pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Touch and mouse stay apart: the input layer makes the first finger the mouse itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

  // With high DPI allowed, the drawable can have more pixels than the window has points, so sizes
  // are read back below and not taken from the options.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  impl_->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   o.width, o.height, flags);
  if (!impl_->window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  }
  impl_->context = SDL_GL_CreateContext(impl_->window);
  if (!impl_->context) {
    // The message is copied first, as the cleanup calls could overwrite SDL's last error.
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot create an OpenGL 3.3 context: " + why);
  }
  fullscreen_ = o.fullscreen;
  setVsync(o.vsync);
  screen().width = drawableWidth();
  screen().height = drawableHeight();
  float ddpi = 0.0f;
  // A density of 0 stands for unknown, when SDL cannot tell the DPI of the first display.
  screen().density = SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 ? ddpi : 0.0f;
  SdlInputBridge::start();
}

Window::~Window() {
  SdlInputBridge::stop();
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Drains the whole queue. The screen size is updated before the event goes on to the bridge, and a
// quit request does not stop the remaining events from being handled. sync runs last, once all
// input of the frame is in.
void Window::pollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      requestQuit();
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      screen().width = drawableWidth();
      screen().height = drawableHeight();
    }
    SdlInputBridge::handle(e, drawableWidth(), drawableHeight());
  }
  SdlInputBridge::sync();
}

void Window::swap() {
  SDL_GL_SwapWindow(impl_->window);
}

int Window::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return h;
}

void Window::setFullscreen(bool on) {
  if (on == fullscreen_) return;
  // The flag changes only on success, so after a failure applyDeviceRequests sees the difference
  // and tries again.
  if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    fullscreen_ = on;
}

void Window::setVsync(bool on) {
  // Adaptive sync first, then plain; a driver without either just runs free.
  if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::setTitle(const std::string& title) {
  SDL_SetWindowTitle(impl_->window, title.c_str());
}

void Window::applyDeviceRequests(bool playerChoseWindow) {
  if (!playerChoseWindow && Device::fullScreen() != fullscreen_)
    setFullscreen(Device::fullScreen());
  // The current state is asked from SDL, so the screen saver is switched only when the wish
  // differs from it.
  const bool awake = !SDL_IsScreenSaverEnabled();
  if (Device::keepAwake() != awake) {
    if (Device::keepAwake())
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
}

std::string Window::graphicsDevice() const {
  const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString returns null on failure, which a std::string must not be built from.
  return r ? r : "unknown";
}

}  // namespace eng
