#pragma once
// How a surface is drawn: a colour, an optional texture with its offset and
// scale, and whether it blends with what is behind it.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/FieldTraits.h"

namespace eng {

class Texture;  // engine/core/Texture.h

struct Material {
  glm::vec4 color{1.0f};                   // r, g, b, a in 0..1; multiplies vertex colours
  std::shared_ptr<const Texture> texture;  // the main texture (loaded or made at run time), or null
  glm::vec2 textureOffset{0.0f};           // added to texture coordinates (scrolling water)
  glm::vec2 textureScale{1.0f};            // multiplies texture coordinates
  bool transparent = false;                // blend by alpha, drawn after opaque surfaces
  bool unlit = false;                      // ignore the lights (fog plane, effects)
};

// In data files: {"color": [r, g, b, a], "texture": "Textures/Water", "textureOffset": [u, v],
// "textureScale": [u, v], "transparent": false, "unlit": false}, every key optional; the
// texture is a resource path (an unknown one is a load error) or null.
template <>
struct FieldTraits<Material> {
  static std::string name() { return "material"; }
  static void read(Material& out, const DataValue& v, LoadContext& ctx);
};

}  // namespace eng
