#pragma once
// What the team buildings share: their materials, a banner on a pole, and the
// one-node model built twice, in full and lighter for far views.
#include <functional>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "ModelSpec.h"

namespace modelgen::kit {

inline const glm::vec4 kWood{0.52f, 0.35f, 0.18f, 1.0f};
inline const glm::vec4 kDarkWood{0.36f, 0.23f, 0.12f, 1.0f};
inline const glm::vec4 kStraw{0.84f, 0.69f, 0.36f, 1.0f};
inline const glm::vec4 kStone{0.52f, 0.50f, 0.47f, 1.0f};
inline const glm::vec4 kSlate{0.24f, 0.27f, 0.34f, 1.0f};
inline const glm::vec4 kSandstone{0.74f, 0.68f, 0.57f, 1.0f};
inline const glm::vec4 kShingle{0.44f, 0.30f, 0.24f, 1.0f};
inline const glm::vec4 kAnvil{0.16f, 0.16f, 0.18f, 1.0f};
inline const glm::vec4 kIron{0.30f, 0.31f, 0.34f, 1.0f};
inline const glm::vec4 kSteel{0.72f, 0.74f, 0.78f, 1.0f};
inline const glm::vec4 kOpening{0.07f, 0.05f, 0.04f, 1.0f};
inline const glm::vec4 kBone{0.92f, 0.88f, 0.74f, 1.0f};
inline const glm::vec4 kHide{0.62f, 0.46f, 0.30f, 1.0f};
inline const glm::vec4 kEmber{1.0f, 0.45f, 0.08f, 1.0f};
inline const glm::vec4 kFlame{1.0f, 0.80f, 0.20f, 1.0f};
inline const glm::vec4 kBrew{0.35f, 0.80f, 0.20f, 1.0f};
inline const glm::vec4 kWater{0.25f, 0.45f, 0.65f, 1.0f};

// A pole standing at `foot`, `height` tall, with a banner of the team's colour
// hanging from its top toward +x (or -x with side -1), `size` wide and deep.
void banner(MeshBuilder& m, glm::vec3 foot, float height, glm::vec2 size, glm::vec4 cloth,
            glm::vec4 trim, float side = 1.0f);

// A model of one node called `name`, its meshes made by `make` in full
// (far false) and lighter (far true). `make` draws the front toward +z; the
// model is turned half round so that it faces -z.
ModelSpec twoMeshes(const std::string& name,
                    const std::function<void(MeshBuilder& m, bool far)>& make);

}  // namespace modelgen::kit
