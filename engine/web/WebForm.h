#pragma once
// A URL-encoded form: named fields kept in the order they were added, as a
// browser sends them in a form post.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class WebForm {
 public:
  // Appends a field; a name may repeat, and each occurrence is sent.
  WebForm& add(std::string_view name, std::string_view value);
  // Appends a field whose value is the integer in decimal.
  WebForm& add(std::string_view name, int64_t value);

  // "name=value&name=value", each name and value escaped by formEscape.
  std::string encoded() const;

  // The fields, unescaped, in order.
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace eng
