#include "engine/sdl/detail/SdlInputBridge.h"

namespace eng::SdlInputBridge {

// Filled in once the input layer's feed exists.
void start() {}
void stop() {}
void handle(const SDL_Event&, int, int) {}

}  // namespace eng::SdlInputBridge
