#pragma once
// An RGBA image in memory: decoded from a PNG by resource path, or made and
// written at run time (the fog of war). Its size and pixels are known without
// a window. Writes change memory only; apply() publishes them, and the drawing
// layer uploads a texture again only when its serial has moved since the last
// upload. Textures are used on the main thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/FieldTraits.h"

namespace eng {

class Texture {
 public:
  static constexpr int maxSide = 8192;  // pixels, the largest width or height

  // width and height in 1..maxSide pixels (std::invalid_argument otherwise).
  Texture(int width, int height, glm::vec4 fill = glm::vec4(0.0f));
  Texture(const Texture&) = default;            // a private copy to write on (the fog)
  Texture& operator=(const Texture&) = delete;  // the size of a texture never changes

  // resources/<path>.png, decoded once and cached by file; throws LoadError
  // naming the path or the file. A failed load is not cached.
  static std::shared_ptr<const Texture> load(std::string_view resourcePath);
  // The same, for drawing that can do without: null when the texture cannot
  // be loaded, the reason logged once per path.
  static std::shared_ptr<const Texture> find(std::string_view resourcePath);

  int width() const { return width_; }
  int height() const { return height_; }
  // Pixel (x, y) with (0, 0) at the bottom left; components in 0..1. Out of range: ignored / black.
  void setPixel(int x, int y, glm::vec4 color);
  glm::vec4 getPixel(int x, int y) const;
  void fill(glm::vec4 color);
  // A new texture holding the block of width x height pixels whose bottom left is (x, y);
  // std::invalid_argument when the block is empty or leaves the image.
  Texture region(int x, int y, int width, int height) const;

  // Publishes the pixel writes since the last apply for upload; without a change it does nothing.
  void apply();
  // Counts the applied changes: starts at 1 and grows by one per apply that had changes.
  uint64_t serial() const { return serial_; }
  const std::vector<uint8_t>& rgba() const { return rgba_; }  // rows from the bottom

  // true: filtered as the quality level says (Graphics); false: hard pixel edges at every level.
  bool smooth = true;

 private:
  static std::shared_ptr<const Texture> decode(const std::filesystem::path& file);

  int width_, height_;
  std::vector<uint8_t> rgba_;
  uint64_t serial_ = 1;
  bool changed_ = false;  // written since the last apply
};

// In data files: a resource path ("Textures/Fog"), or null for none. An
// unknown path is a load error.
template <>
struct FieldTraits<std::shared_ptr<const Texture>> {
  static std::string name() { return "texture"; }
  static void read(std::shared_ptr<const Texture>& out, const DataValue& v, LoadContext&) {
    out = v.isNull() ? nullptr : Texture::load(v.asString());
  }
};

}  // namespace eng
