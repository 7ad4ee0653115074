#pragma once
// Engine-private: the JSON library, for .cpp files only.
#include <nlohmann/json.hpp>

namespace eng {
using Json = nlohmann::ordered_json;
}
