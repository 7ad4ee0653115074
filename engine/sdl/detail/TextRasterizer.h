#pragma once
// Engine-private: texts turned into white RGBA images (tinted when drawn) with
// SDL_ttf. Fonts are named by resource path ("Fonts/Cirilico"): a .ttf under
// resources/ if the game ships one, else the free font assets/fonts.json names.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

struct TextImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the bottom
};

class TextRasterizer {
 public:
  TextRasterizer();
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // How the lines of a text of several lines line up with each other.
  enum class LineAlign { Left, Center, Right };

  // Empty when the text is empty or no font could be opened (logged once).
  TextImage render(const std::string& font, int pixelSize, const std::string& utf8,
                   int wrapWidth = 0, LineAlign lines = LineAlign::Left);

 private:
  TTF_Font* open(const std::string& font, int pixelSize);
  std::string fileOf(const std::string& font);
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::string, std::string> files_;
  bool ok_ = false;
};

}  // namespace eng
