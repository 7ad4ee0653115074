#pragma once
// Where the game keeps its per-user files (the preference store, screenshots).
#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

// The override when given, else SDL's per-user directory for the game, else
// $HOME/.local/share/vaskor. The directory is created. Throws PrefError when
// none can be found or created.
std::filesystem::path userDataDir(const std::optional<std::filesystem::path>& override);

// The folder this process keeps its per-user files in: set by the runner once
// it has opened it; empty before. Any thread may read it.
void setCurrentUserDataDir(const std::filesystem::path& dir);
std::filesystem::path currentUserDataDir();
// The file `name` inside that folder. Only the name's last part counts, so no
// name leads out of it; empty when no folder is set or the name has no file part.
std::filesystem::path userDataFile(std::string_view name);

}  // namespace eng
