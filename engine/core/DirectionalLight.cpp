/*
 * Registers the light's three fields under the names data files use, in the order value for
 * components with no per-frame work.
 */
#include "engine/core/DirectionalLight.h"

#include "engine/core/EngineOrder.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

ENG_COMPONENT(DirectionalLight, order::Data) {
  t.field("color", &DirectionalLight::color, "light colour, r g b in 0..1");
  t.field("intensity", &DirectionalLight::intensity, "multiplies the colour");
  t.field("ambient", &DirectionalLight::ambient, "light from everywhere, r g b in 0..1");
}

}  // namespace eng
