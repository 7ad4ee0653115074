#include "engine/core/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {
namespace {
uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture::Texture(int width, int height, glm::vec4 fill) : width_(width), height_(height) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
    throw std::invalid_argument("texture size must be 1 to 8192 pixels a side");
  rgba_.resize(static_cast<size_t>(width) * height * 4);
  this->fill(fill);
}

void Texture::setPixel(int x, int y, glm::vec4 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = toByte(c.r);
  p[1] = toByte(c.g);
  p[2] = toByte(c.b);
  p[3] = toByte(c.a);
}

glm::vec4 Texture::getPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
  const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::fill(glm::vec4 c) {
  const uint8_t b[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
  for (size_t i = 0; i < rgba_.size(); i += 4) std::copy(b, b + 4, &rgba_[i]);
}

}  // namespace eng
