/*
 * Makes a simple mesh at creation from fields a data file can set, and registers those fields.
 */
#include "engine/core/MeshFilter.h"

#include "engine/core/EngineOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Primitives.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

void MeshFilter::onCreate() {
  // A mesh assigned beforehand wins, and an empty name asks for none. An unknown name is logged
  // and leaves mesh null.
  if (mesh || primitive.empty()) return;
  // A "Plane" is given only size.x, so size.y and size.z do not affect it.
  if (primitive == "Cube")
    mesh = primitives::box(size, color);
  else if (primitive == "Plane")
    mesh = primitives::plane(size.x, cells, color);
  else
    log("MeshFilter#unknown primitive \"" + primitive + "\" on " + object().path());
}

ENG_COMPONENT(MeshFilter, order::Data) {
  t.field("primitive", &MeshFilter::primitive, "\"Cube\" or \"Plane\", made at creation");
  t.field("size", &MeshFilter::size, "size of the simple mesh, world units");
  t.field("cells", &MeshFilter::cells, "cells a side of a \"Plane\", 1 or more");
  t.field("color", &MeshFilter::color, "vertex colour of the simple mesh, r g b a");
}

}  // namespace eng
