// How the lines of a text of several lines line up when it is drawn.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assets.h"
#include "engine/sdl/detail/TextRasterizer.h"

namespace eng {
namespace {

// The first column of the image's top text line that holds a visible pixel.
int firstInkColumnOfTopLine(const TextImage& image, int lineHeight) {
  int first = image.width;
  for (int row = image.height - lineHeight; row < image.height; ++row)
    for (int x = 0; x < image.width; ++x)
      if (image.rgba[(static_cast<size_t>(row) * image.width + x) * 4 + 3] > 128) {
        if (x < first) first = x;
        break;
      }
  return first;
}

TEST(TextLines, AShortLineAboveALongOneFollowsTheTextsHorizontalAlignment) {
  Assets::setRoot(VASKOR_SOURCE_ASSETS);
  TextRasterizer rasterizer;
  const std::string text = "AB\nABCDEFGHIJKL";
  const TextImage left = rasterizer.render("Fonts/ObelixProB-cyr", 20, text, 400);
  ASSERT_GT(left.width, 0) << "the font opens";
  const int lineHeight = left.height / 2;
  const TextImage center =
      rasterizer.render("Fonts/ObelixProB-cyr", 20, text, 400, TextRasterizer::LineAlign::Center);
  const TextImage right =
      rasterizer.render("Fonts/ObelixProB-cyr", 20, text, 400, TextRasterizer::LineAlign::Right);
  const int l = firstInkColumnOfTopLine(left, lineHeight);
  const int c = firstInkColumnOfTopLine(center, lineHeight);
  const int r = firstInkColumnOfTopLine(right, lineHeight);
  EXPECT_LT(l, 4);
  EXPECT_GT(c, l + 40) << "the short line sits in the middle";
  EXPECT_GT(r, c + 40) << "and at the right";
}

}  // namespace
}  // namespace eng
