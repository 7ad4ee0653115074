/*
 * Registers the image fields that data can set; `pixels` is not among them, so a run-time texture
 * comes from code alone, and UiSystem reads the values directly when it builds the draw list.
 */
#include "engine/ui/Image.h"

#include "engine/core/EngineOrder.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

ENG_COMPONENT(Image, order::Data) {
  t.field("color", &Image::color, "r, g, b, a in 0..1; tints the texture");
  t.field("texture", &Image::texture, "resource path of a texture, or empty for plain colour");
  t.field("textureOffset", &Image::textureOffset, "added to texture coordinates (u, v)");
  t.field("textureScale", &Image::textureScale, "multiplies texture coordinates (u, v)");
  t.field("fillAmount", &Image::fillAmount, "0..1, the part drawn from the left edge");
  t.field("raycastTarget", &Image::raycastTarget, "takes the pointer (default true)");
}

}  // namespace eng
