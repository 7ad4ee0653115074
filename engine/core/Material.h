#pragma once
// How a surface is drawn: a colour, an optional texture with its offset and
// scale, and whether it blends with what is behind it.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/FieldTraits.h"

namespace eng {

class Texture;  // pixels that can be written at run time (engine/core/Texture.h)

struct Material {
  glm::vec4 color{1.0f};            // r, g, b, a in 0..1; multiplies vertex colours
  std::string texture;              // resource path of a texture, or empty
  std::shared_ptr<Texture> pixels;  // or a texture made at run time (wins over `texture`)
  glm::vec2 textureOffset{0.0f};    // added to texture coordinates (scrolling water)
  glm::vec2 textureScale{1.0f};     // multiplies texture coordinates
  bool transparent = false;         // blend by alpha, drawn after opaque surfaces
  bool unlit = false;               // ignore the lights (fog plane, effects)
};

// In data files: {"color": [r, g, b, a], "texture": "Textures/Water", "textureOffset": [u, v],
// "textureScale": [u, v], "transparent": false, "unlit": false}, every key optional.
template <>
struct FieldTraits<Material> {
  static std::string name() { return "material"; }
  static void read(Material& out, const DataValue& v, LoadContext& ctx);
};

}  // namespace eng
