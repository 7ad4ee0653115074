/*
 * Reads a material by walking the keys the file gives, so a key left out keeps the value already
 * in out.
 */
#include "engine/core/Material.h"

#include "engine/core/Texture.h"

namespace eng {

void FieldTraits<Material>::read(Material& out, const DataValue& v, LoadContext& ctx) {
  // Keys are applied one by one: when a later one throws, the earlier ones have already changed
  // out.
  for (const std::string& key : v.keys()) {
    const DataValue value = v.member(key);
    if (key == "color")
      FieldTraits<glm::vec4>::read(out.color, value, ctx);
    else if (key == "texture")
      FieldTraits<std::shared_ptr<const Texture>>::read(out.texture, value, ctx);
    else if (key == "textureOffset")
      FieldTraits<glm::vec2>::read(out.textureOffset, value, ctx);
    else if (key == "textureScale")
      FieldTraits<glm::vec2>::read(out.textureScale, value, ctx);
    else if (key == "transparent")
      out.transparent = value.asBool();
    else if (key == "unlit")
      out.unlit = value.asBool();
    else
      throw DataError("unknown material key \"" + key + "\"");
  }
}

}  // namespace eng
