#pragma once
// The player's language as a column of the text tables: the match state's
// langue 0 English, 1 French, 2 Russian, 3 Spanish; any other value reads as English.
#include <cstdint>

enum class Language { English = 0, French = 1, Russian = 2, Spanish = 3 };

inline Language languageOf(int32_t langue) {
  return langue >= 0 && langue <= 3 ? static_cast<Language>(langue) : Language::English;
}
