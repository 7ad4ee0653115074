#pragma once
// Engine-private: reads scene and template files strictly. Besides what the
// JSON parser refuses, a number no double can hold (1e999) and a key given
// twice in one object are LoadErrors naming the file, the object and the field.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/detail/Json.h"

namespace eng::detail {

// Parses `path`; `file` is the path as messages show it. `rootName` is empty
// for a scene; for a template it is the name its root takes without a "name".
Json readDataFile(const std::filesystem::path& path, const std::string& file,
                  std::string_view rootName);

// "PrefabsPerso/Fleche1-1" -> "Fleche1-1".
std::string lastSegment(std::string_view path);
// The name of the object an entry makes: its "name", else the last part of
// its "template", else `fallback`.
std::string entryName(const Json& entry, std::string_view fallback);

}  // namespace eng::detail
