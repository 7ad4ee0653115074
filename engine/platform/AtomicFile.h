#pragma once
// Files that are replaced whole or not at all, for the stores kept in the
// user data directory. A write goes to a temporary file beside the target,
// is synced, then renamed over it, so a crash never leaves half a file; a
// file that cannot be used is set aside under a new name rather than lost.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Writes `contents` to a temporary "<name>.tmp-XXXXXX" beside `file`, syncs
// it and renames it over `file`. Throws std::runtime_error ("cannot write
// <path>: <reason>") when a step fails; `file` is then as it was.
void replaceFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Removes the temporaries an interrupted replaceFileAtomically of `file` left.
void removeStaleTemporaries(const std::filesystem::path& file);

// The whole content of `file`, or nothing when it does not exist. Throws
// std::runtime_error saying what is wrong ("not a regular file", "cannot be
// read") when it exists but cannot be read.
std::optional<std::string> readFileIfPresent(const std::filesystem::path& file);

// Renames `file` to "<name>.damaged-<UTC time>" ("-1", "-2" ... added when
// that name is taken) and returns the new path. Throws std::runtime_error
// with the reason when the rename fails.
std::filesystem::path setAsideDamagedFile(const std::filesystem::path& file);

}  // namespace eng
