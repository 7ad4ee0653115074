/*
 * Helpers shared by the field reader templates, turning bad data into a DataError. Reading a
 * component reference first asks firstComponent for a match and calls missingComponent when it
 * gets nullptr.
 */
#include "engine/core/FieldTraits.h"

#include "engine/core/Assets.h"
#include "engine/core/Object.h"

namespace eng::detail {

std::vector<float> readFloats(const DataValue& v, size_t count) {
  // The exact count lets the vec readers index the result without checks.
  if (v.kind() != DataValue::Kind::Array || v.size() != count)
    throw DataError("expected a list of " + std::to_string(count) + " numbers, found " +
                    v.describe());
  std::vector<float> out;
  for (size_t i = 0; i < count; ++i) out.push_back(v.at(i).asFloat());
  return out;
}

int readLayer(const DataValue& v) {
  if (v.kind() == DataValue::Kind::String) {
    const int n = Assets::layerByName(v.asString());
    if (n < 0) throw DataError("unknown layer \"" + v.asString() + "\"");
    return n;
  }
  const int64_t n = v.asInteger();
  // The LayerMask reader shifts 1u by this result, which is defined only for 0 to 31; layer 3
  // gives the bit value 8.
  if (n < 0 || n > 31) throw DataError("layer must be 0 to 31, found " + std::to_string(n));
  return static_cast<int>(n);
}

Behaviour* firstComponent(Object& object, bool (*matches)(Behaviour*)) {
  for (auto& c : object.components())
    if (matches(c.get())) return c.get();
  return nullptr;
}

void missingComponent(const char* type) {
  throw DataError(std::string("the object has no component of type ") + type);
}

}  // namespace eng::detail
