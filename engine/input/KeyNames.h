#pragma once
// Readable key names for files people write (input scripts): the KeyCode
// constants' own names ("Space", "Alpha1", "LeftControl", "F5").
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The key number a name stands for, ignoring case; nullopt for an unknown name.
std::optional<int> keyCodeNamed(std::string_view name);
// The name of a key number, or "" when it has none (then write the number).
std::string keyName(int keyCode);

}  // namespace eng
