/*
 * Collects form fields in order and joins them into one escaped body.
 */
#include "engine/web/WebForm.h"

#include "engine/web/UrlEscape.h"

namespace eng {

WebForm& WebForm::add(std::string_view name, std::string_view value) {
  fields_.emplace_back(std::string(name), std::string(value));
  return *this;
}

WebForm& WebForm::add(std::string_view name, int64_t value) {
  return add(name, std::to_string(value));
}

std::string WebForm::encoded() const {
  std::string out;
  for (const auto& [name, value] : fields_) {
    // Empty only before the first field, since each field writes at least "=", even with no name
    // or value.
    if (!out.empty()) out += '&';
    out += formEscape(name);
    out += '=';
    out += formEscape(value);
  }
  return out;
}

}  // namespace eng
