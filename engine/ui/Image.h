#pragma once
// A rectangle filled with a colour, or with a texture tinted by it. A fill
// amount below 1 keeps only the left part of the rectangle and of the texture
// (life bars); the pointer still hits the whole rectangle.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"

namespace eng {

class Texture;

class Image : public Graphic {
 public:
  std::string texture;              // resource path of a texture, or empty for plain colour
  std::shared_ptr<Texture> pixels;  // or a texture made at run time (wins over `texture`)
  glm::vec2 textureOffset{0.0f};    // added to texture coordinates (u, v)
  glm::vec2 textureScale{1.0f};     // multiplies texture coordinates (u, v)
  float fillAmount = 1.0f;          // 0..1, the part drawn from the left edge

  bool hasTexture() const { return pixels != nullptr || !texture.empty(); }
};

}  // namespace eng
