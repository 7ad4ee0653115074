/*
 * Rasterises text in three cached steps: a font name resolves to a file, the file opens at a pixel
 * size, and the opened font renders an image. Failures are cached as well, as an empty file name
 * or a null font, so a bad font is looked up and logged once per size and then yields empty
 * images.
 */
#include "engine/sdl/detail/TextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {

TextRasterizer::TextRasterizer() {
  ok_ = TTF_WasInit() || TTF_Init() == 0;
  if (!ok_) log(std::string("Text#cannot start SDL_ttf: ") + TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
  // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit; null
  // entries are fonts that failed to open.
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ok_) TTF_Quit();
}

std::string TextRasterizer::fileOf(const std::string& font) {
  if (auto it = files_.find(font); it != files_.end()) return it->second;
  std::string file;
  if (auto own = Assets::resourcePath(font, AssetKind::Font)) {
    file = own->string();
  } else {
    std::ifstream in(Assets::root() / "fonts.json");
    try {
      const auto j = nlohmann::json::parse(in);
      const auto& fonts = j.at("fonts");
      // A font that is not listed falls back to the "default" entry, and without one to an empty
      // name, which open treats as a failure.
      file = fonts.value(font, fonts.value("default", std::string()));
    } catch (const std::exception& e) {
      log(std::string("Text#fonts.json unreadable: ") + e.what());
    }
  }
  return files_[font] = file;
}

TTF_Font* TextRasterizer::open(const std::string& font, int size) {
  const auto key = std::make_pair(font, size);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  const std::string file = fileOf(font);
  if (ok_ && !file.empty()) f = TTF_OpenFont(file.c_str(), size);
  if (!f) log("Text#cannot open font \"" + font + "\" (" + file + ")");
  return fonts_[key] = f;
}

TextImage TextRasterizer::render(const std::string& font, int pixelSize, const std::string& text,
                                 int wrapWidth, LineAlign lines) {
  TextImage out;
  if (text.empty()) return out;
  // The size is limited to 4 to 512 pixels before it becomes part of the cache key, so sizes 1 and
  // 4 share one font.
  TTF_Font* f = open(font, std::clamp(pixelSize, 4, 512));
  if (!f) return out;
  // A font is shared by every text of its size: the lines' alignment is set for each.
  TTF_SetFontWrappedAlign(f, lines == LineAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                             : lines == LineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_LEFT);
  // A wrap width of 0 breaks lines only at newlines; negative widths are treated the same.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(
      f, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!rendered) return out;
  SDL_Surface* s =
      SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
  SDL_FreeSurface(rendered);
  if (!s) return out;
  out.width = s->w;
  out.height = s->h;
  out.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {  // flip: textures start at the bottom
    // Rows are found through pitch, which may be larger than width * 4. In an image 3 rows high,
    // source row 0 goes to output row 2.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    std::copy(row, row + s->w * 4, out.rgba.begin() + static_cast<size_t>(s->h - 1 - y) * s->w * 4);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return out;
}

}  // namespace eng
