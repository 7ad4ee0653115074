/*
 * Passes the test video's button presses to the world's advertising service, looked up at each
 * press; with no service a press does nothing.
 */
#include "engine/ads/AdVideoScreen.h"

#include "engine/ads/Ads.h"
#include "engine/core/EngineOrder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace eng {

void AdVideoScreen::Skip() {
  if (Ads* ads = world().service<Ads>()) ads->skip();
}

void AdVideoScreen::Close() {
  if (Ads* ads = world().service<Ads>()) ads->close();
}

ENG_COMPONENT(AdVideoScreen, order::Data) {
  t.op("Skip", &AdVideoScreen::Skip);
  t.op("Close", &AdVideoScreen::Close);
}

}  // namespace eng
