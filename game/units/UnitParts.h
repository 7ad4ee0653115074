#pragma once
// Small helpers on the parts of a unit's object: its named children and the
// renderers of its body.
#include <string_view>

#include "engine/core/Object.h"

namespace unitparts {

// Shows or hides the direct child of that name; a missing child is skipped.
void showChild(eng::Object& unit, std::string_view name, bool shown);
// True when the direct child of that name exists and is active.
bool childActive(const eng::Object& unit, std::string_view name);
// The first object of that name below the unit, depth first (a model's node), or nullptr.
eng::Object* findPart(eng::Object& unit, std::string_view name);
// Switches every mesh renderer on the object and below it.
void setRenderersEnabled(eng::Object& body, bool enabled);

}  // namespace unitparts
