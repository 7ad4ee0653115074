#pragma once
// The loading screen shown while the next scene loads: a dark backdrop that
// takes every touch, a picture of the camp and the localised "LOADING" text.
#include <nlohmann/json.hpp>

namespace levelgen {

// The screen's object "LoadCanvas", filling the canvas. `textType` is the
// text's positionText type (100 or 102, the two loading texts).
nlohmann::ordered_json loadingScreen(int textType, bool active);

}  // namespace levelgen
