#pragma once
// A read-only view of one value in a scene or template file, so that field
// readers need not see the JSON library.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A value of the wrong kind or range; the loader adds the file, object and field.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataValue {
 public:
  enum class Kind { Null, Bool, Integer, Number, String, Array, Object };

  explicit DataValue(const void* json) : json_(json) {}

  Kind kind() const;
  bool isNull() const { return kind() == Kind::Null; }
  // "a string", "an array" ... for error messages.
  std::string describe() const;

  bool asBool() const;
  int64_t asInteger() const;  // a whole number within 64 bits only
  double asNumber() const;    // any number
  float asFloat() const;      // a number within a float's range
  std::string asString() const;

  size_t size() const;  // elements of an array
  DataValue at(size_t index) const;
  std::vector<std::string> keys() const;  // members of an object, in file order
  bool has(std::string_view key) const;
  DataValue member(std::string_view key) const;

  const void* raw() const { return json_; }

 private:
  void expect(Kind kind, const char* what) const;
  const void* json_;  // an nlohmann::ordered_json
};

}  // namespace eng
