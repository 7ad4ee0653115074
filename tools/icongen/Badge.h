#pragma once
// A round badge behind a drawn picture, for the application icon: a filled
// disc with a rim, the picture laid over it.
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace icongen {

// `rgba` is size x size x 4 bytes, rows from the top, straight alpha; the
// disc fills the square but for a thin margin, with edges smoothed; the
// picture is cut at the rim below the middle.
void putOnBadge(std::vector<uint8_t>& rgba, int size, glm::vec4 fill, glm::vec4 rim);

}  // namespace icongen
