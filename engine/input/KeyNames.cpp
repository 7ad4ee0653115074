/*
 * Translates key names to key numbers and back through one table, built on first use and kept for
 * the rest of the run. Both lookups scan it from the front; no name or number occurs in it twice,
 * so the order of entries does not matter.
 */
#include "engine/input/KeyNames.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"

namespace eng {
namespace {

using Named = std::pair<std::string, int>;

const std::vector<Named>& names() {
  static const std::vector<Named> table = [] {
    std::vector<Named> t = {
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"Return", KeyCode::Return},
        {"Pause", KeyCode::Pause},
        {"Escape", KeyCode::Escape},
        {"Space", KeyCode::Space},
        {"Delete", KeyCode::Delete},
        {"KeypadEnter", KeyCode::KeypadEnter},
        {"UpArrow", KeyCode::UpArrow},
        {"DownArrow", KeyCode::DownArrow},
        {"RightArrow", KeyCode::RightArrow},
        {"LeftArrow", KeyCode::LeftArrow},
        {"Insert", KeyCode::Insert},
        {"Home", KeyCode::Home},
        {"End", KeyCode::End},
        {"PageUp", KeyCode::PageUp},
        {"PageDown", KeyCode::PageDown},
        {"RightShift", KeyCode::RightShift},
        {"LeftShift", KeyCode::LeftShift},
        {"RightControl", KeyCode::RightControl},
        {"LeftControl", KeyCode::LeftControl},
        {"RightAlt", KeyCode::RightAlt},
        {"LeftAlt", KeyCode::LeftAlt},
    };
    // Both digit rows are numbered without gaps, so the digit is the offset: "Keypad7" gets 256 +
    // 7 = 263.
    for (int i = 0; i <= 9; ++i) {
      t.emplace_back(std::string("Alpha").append(std::to_string(i)), KeyCode::Alpha0 + i);
      t.emplace_back(std::string("Keypad").append(std::to_string(i)), KeyCode::Keypad0 + i);
    }
    // The name is upper case but the number is the lower-case code: "C" gets 97 + 2 = 99.
    for (char c = 'A'; c <= 'Z'; ++c) t.emplace_back(std::string(1, c), KeyCode::A + (c - 'A'));
    // These names start at 1, hence the minus 1: "F5" gets 282 + 5 - 1 = 286.
    for (int i = 1; i <= 12; ++i)
      t.emplace_back(std::string("F").append(std::to_string(i)), KeyCode::F1 + i - 1);
    return t;
  }();
  return table;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes must be compared first, because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, which bytes above 127 are where char
           // is signed.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<int> keyCodeNamed(std::string_view name) {
  for (const auto& [n, code] : names())
    if (sameIgnoringCase(n, name)) return code;
  return std::nullopt;
}

std::string keyName(int keyCode) {
  for (const auto& [n, code] : names())
    if (code == keyCode) return n;
  return "";
}

}  // namespace eng
