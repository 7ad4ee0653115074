#pragma once
// Escaping of texts placed in web addresses and form bodies. Both work on the
// UTF-8 bytes of the text and write upper-case hex digits.
#include <string>
#include <string_view>

namespace eng {

// As a browser escapes a form field for application/x-www-form-urlencoded:
// ALPHA, DIGIT and "*-._" stay, a space becomes "+", every other byte "%XX".
std::string formEscape(std::string_view text);

// For one component of an address (a query value, a mailto subject or body):
// ALPHA, DIGIT and "-._~" stay, every other byte, space included, "%XX".
std::string percentEscape(std::string_view text);

}  // namespace eng
