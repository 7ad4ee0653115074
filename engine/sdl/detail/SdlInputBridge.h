#pragma once
// Engine-private: turns SDL's input events into the input layer's feed.
#include <SDL2/SDL.h>

namespace eng::SdlInputBridge {

void start();
void stop();
// Drawable size in pixels, to convert SDL's coordinates (origin top left).
void handle(const SDL_Event& event, int width, int height);
// After the events of a frame: text input on while an on-screen keyboard is open.
void sync();

}  // namespace eng::SdlInputBridge
