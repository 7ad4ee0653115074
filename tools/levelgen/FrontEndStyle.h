#pragma once
// Colours of the front-end screens, matched to the match screen's: tan
// buttons with dark brown labels, dark see-through panels with cream texts.
#include <nlohmann/json.hpp>

namespace levelgen::style {

using Json = nlohmann::ordered_json;

inline const Json kButton = {0.80, 0.66, 0.44, 1};
inline const Json kButtonLabel = {0.16, 0.10, 0.05, 1};
inline const Json kPanel = {0.10, 0.08, 0.06, 0.72};
inline const Json kPopup = {0.12, 0.10, 0.08, 1};
inline const Json kCream = {0.98, 0.92, 0.78, 1};
inline const Json kShadow = {0.05, 0.03, 0.02, 0.85};
inline const Json kNight = {0.09, 0.07, 0.05, 1};
inline const Json kInvisible = {0, 0, 0, 0};

// The click every front-end button makes (the sound manager's first click).
inline constexpr const char* kClickClip = "Sounds/Clic1";

}  // namespace levelgen::style
