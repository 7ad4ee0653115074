#pragma once
// Where the banner strip sits on the screen, touching the edges it names.
namespace eng {

enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Center,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

}  // namespace eng
