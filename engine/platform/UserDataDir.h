#pragma once
// Where the game keeps its per-user files (the preference store).
#include <filesystem>
#include <optional>

namespace eng {

// The override when given, else SDL's per-user directory for the game, else
// $HOME/.local/share/vaskor. The directory is created. Throws PrefError when
// none can be found or created.
std::filesystem::path userDataDir(const std::optional<std::filesystem::path>& override);

}  // namespace eng
