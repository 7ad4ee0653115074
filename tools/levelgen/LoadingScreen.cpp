/*
 * Assembles the loading screen as a JSON panel holding a picture and a text, whose positionText
 * component carries the caller's text type.
 */
#include "LoadingScreen.h"

#include "FrontEndStyle.h"
#include "Widgets.h"

namespace levelgen {

using namespace ui;

Json loadingScreen(int textType, bool active) {
  constexpr int kSize = 28;
  Json words = text("TextLoading", textType == 102 ? "LOADING..." : "LOADING..", kSize,
                    anchored(0.5f, 0.5f, 0, -175, 460, 48), style::kCream);
  // Russian texts take the same size as the others.
  words["components"]["positionText"] = {
      {"type", textType}, {"changePolice", true}, {"taillePolice", kSize}};
  // Measured from the centre, the picture's lower edge is at 40 - 180 = -140 and the text's top at
  // -175 + 24 = -151, so they stay 11 units apart.
  return panel("LoadCanvas", active, fill(), style::kNight,
               Json::array({icon("Art", "LoadingArt", anchored(0.5f, 0.5f, 0, 40, 360, 360)),
                            std::move(words)}));
}

}  // namespace levelgen
