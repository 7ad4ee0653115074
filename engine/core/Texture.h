#pragma once
// An RGBA image made or changed at run time (the fog of war). Writes change
// memory; apply() marks the change, and the drawing back end uploads the
// pixels once per applied change.
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace eng {

class Texture {
 public:
  Texture(int width, int height, glm::vec4 fill = glm::vec4(0.0f));

  int width() const { return width_; }
  int height() const { return height_; }
  // Pixel (x, y) with (0, 0) at the bottom left; components in 0..1. Out of range: ignored / black.
  void setPixel(int x, int y, glm::vec4 color);
  glm::vec4 getPixel(int x, int y) const;
  void fill(glm::vec4 color);
  // Marks the written pixels for upload.
  void apply() { ++version_; }
  uint64_t version() const { return version_; }
  const std::vector<uint8_t>& rgba() const { return rgba_; }  // rows from the bottom

  bool smooth = true;  // linear filtering; false gives hard pixel edges

 private:
  int width_, height_;
  std::vector<uint8_t> rgba_;
  uint64_t version_ = 1;
};

}  // namespace eng
