#pragma once
// Marks the object's MeshFilter mesh and those below it (a model's nodes), in
// world space, as geometry the navigation mesh is built from (at each scene
// load, or Navigation::rebuild).
// Its upward faces no steeper than the settings' slope are ground; the rest
// (walls, steep rock) blocks the way.
#include "engine/core/Behaviour.h"

namespace eng {

class NavMeshWalkable : public Behaviour {};

}  // namespace eng
