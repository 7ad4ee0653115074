#pragma once
// Ground, walls and walkers built in code for the navigation tests.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/support/Harness.h"

namespace eng::test {

using HeightFn = std::function<float(float x, float z)>;
using HoleFn = std::function<bool(float x, float z)>;

// A grid of quads centred on the origin, faces up; height gives each vertex's
// y (flat without it); cells whose centre is in a hole are left out.
MeshPtr groundMesh(glm::vec2 size, float cell, const HeightFn& height = {},
                   const HoleFn& hole = {});
// A closed box standing on y = 0, faces outward.
MeshPtr boxMesh(glm::vec3 size);

// An object whose mesh the navigation mesh is built from.
Object& addWalkable(World& world, MeshPtr mesh, glm::vec3 position = glm::vec3(0.0f),
                    const std::string& name = "Ground");
NavMeshAgent& addAgent(World& world, glm::vec3 position, float speed = 6.0f);

// Steps frames until done() holds or the seconds run out; whether it held.
bool stepUntil(Harness& h, float seconds, const std::function<bool()>& done);
float pathLength(const std::vector<glm::vec3>& corners);
float flatDistance(glm::vec3 a, glm::vec3 b);

}  // namespace eng::test
