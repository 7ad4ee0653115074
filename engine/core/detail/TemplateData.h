#pragma once
// Engine-private: a parsed template file.
#include <filesystem>
#include <string>

#include "engine/core/Template.h"
#include "engine/core/detail/Json.h"

namespace eng {

struct TemplateData {
  std::string path;  // resource path, "PrefabsPerso/Fleche1-1"
  std::string file;  // as shown in messages
  Json json;         // the root object description
  Template parent;   // the "parent" template, or empty
};

}  // namespace eng
