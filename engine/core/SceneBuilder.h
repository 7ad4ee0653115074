#pragma once
// Builds objects from scene and template files (strict JSON: an unknown or
// doubled key, component type, field, value type or a number out of range is
// a LoadError naming the file, the object path and the field). Used by the
// World; hooks run after building.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"

namespace eng {

class Object;
class World;

class SceneBuilder {
 public:
  struct ParsedScene {
    std::string name;
    std::string file;                  // as shown in messages
    std::shared_ptr<const void> json;  // the parsed file
  };

  // Finds and parses a scene file; throws LoadError.
  static ParsedScene parseScene(const std::string& name);
  // Builds every object of the scene; returns its roots.
  static std::vector<Object*> buildScene(World& world, const ParsedScene& scene);
  // Builds one instance of a template under parent.
  static Object& instantiate(World& world, const Template& tmpl, Object* parent);
};

}  // namespace eng
