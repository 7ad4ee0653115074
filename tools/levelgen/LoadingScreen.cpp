#include "LoadingScreen.h"

#include "FrontEndStyle.h"
#include "Widgets.h"

namespace levelgen {

using namespace ui;

Json loadingScreen(int textType, bool active) {
  constexpr int kSize = 28;
  Json words = text("TextLoading", textType == 102 ? "LOADING..." : "LOADING..", kSize,
                    anchored(0.5f, 0.5f, 0, -175, 460, 48), style::kCream);
  // The Russian size is worked out from half the reference size.
  words["components"]["positionText"] = {
      {"type", textType}, {"changePolice", true}, {"taillePolice", kSize / 2}};
  return panel("LoadCanvas", active, fill(), style::kNight,
               Json::array({icon("Art", "LoadingArt", anchored(0.5f, 0.5f, 0, 40, 360, 360)),
                            std::move(words)}));
}

}  // namespace levelgen
