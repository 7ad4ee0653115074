/*
 * Gives typed, checked reading of one JSON node, kept as an untyped pointer that J() casts back. A
 * value of the wrong kind raises DataError naming what was expected and what was found. at() and
 * member() return views pointing into the same document, which must therefore outlive them.
 */
#include "engine/core/DataValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/detail/Json.h"

namespace eng {
namespace {
const Json& J(const void* p) {
  return *static_cast<const Json*>(p);
}

std::string shortest(double d) {
  char text[32];
  // Without a precision, to_chars writes the fewest digits that read back to the same double, so
  // 0.1 stays "0.1"; 32 characters hold any result.
  auto end = std::to_chars(text, text + sizeof text, d).ptr;
  return std::string(text, end);
}
}  // namespace

DataValue::Kind DataValue::kind() const {
  const Json& j = J(json_);
  if (j.is_null()) return Kind::Null;
  if (j.is_boolean()) return Kind::Bool;
  // Must come before is_number(), which is true for integers too. A value written 3.0 is a Number,
  // not an Integer.
  if (j.is_number_integer()) return Kind::Integer;
  if (j.is_number()) return Kind::Number;
  if (j.is_string()) return Kind::String;
  if (j.is_array()) return Kind::Array;
  return Kind::Object;
}

std::string DataValue::describe() const {
  switch (kind()) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return "a boolean";
    case Kind::Integer:
      return "a whole number";
    case Kind::Number:
      return "a number";
    case Kind::String:
      return "a string";
    case Kind::Array:
      return "a list";
    case Kind::Object:
      return "an object";
  }
  return "a value";
}

void DataValue::expect(Kind k, const char* what) const {
  if (kind() != k) throw DataError(std::string("expected ") + what + ", found " + describe());
}

bool DataValue::asBool() const {
  expect(Kind::Bool, "a boolean");
  return J(json_).get<bool>();
}

int64_t DataValue::asInteger() const {
  const Json& j = J(json_);
  // Without this check a value above the signed maximum, such as 9223372036854775808, would turn
  // negative in the conversion below.
  if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
    throw DataError("integer out of range: " + std::to_string(j.get<uint64_t>()));
  if (j.is_number_integer()) return j.get<int64_t>();
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // 3.0 is accepted as 3, while 3.5 falls through to the error at the end.
    if (std::floor(d) == d) {
      // Beyond 2^53 a double no longer holds every whole number.
      if (std::abs(d) >= 9.0e15) throw DataError("integer out of range: " + shortest(d));
      return static_cast<int64_t>(d);
    }
  }
  throw DataError("expected a whole number, found " + describe());
}

double DataValue::asNumber() const {
  // Tests is_number() instead of calling expect(), which would refuse an integer such as 3 where a
  // number is wanted.
  if (!J(json_).is_number()) throw DataError("expected a number, found " + describe());
  return J(json_).get<double>();
}

float DataValue::asFloat() const {
  const double d = asNumber();
  // From here on a double rounds to an infinite float.
  if (std::abs(d) >= 0x1.ffffffp127)
    throw DataError("number out of range of a float: " + shortest(d));
  return static_cast<float>(d);
}

std::string DataValue::asString() const {
  expect(Kind::String, "a string");
  return J(json_).get<std::string>();
}

size_t DataValue::size() const {
  // Lists only: an object or a string throws instead of giving its own size.
  expect(Kind::Array, "a list");
  return J(json_).size();
}

DataValue DataValue::at(size_t index) const {
  expect(Kind::Array, "a list");
  return DataValue(&J(json_).at(index));
}

std::vector<std::string> DataValue::keys() const {
  expect(Kind::Object, "an object");
  std::vector<std::string> out;
  for (auto& [k, v] : J(json_).items()) out.push_back(k);
  return out;
}

bool DataValue::has(std::string_view key) const {
  // A value that is not an object answers false, where keys() and member() throw.
  return J(json_).is_object() && J(json_).contains(key);
}

DataValue DataValue::member(std::string_view key) const {
  expect(Kind::Object, "an object");
  auto it = J(json_).find(key);
  // Only an absent key throws; one present with null gives a value of kind Null.
  if (it == J(json_).end()) throw DataError("missing \"" + std::string(key) + "\"");
  return DataValue(&*it);
}

}  // namespace eng
