#pragma once
// Writes small PNG images for tests, so no binary fixture is committed.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace eng::test {

// Writes width x height RGBA pixels, rows listed from the bottom as textures
// keep them; creates missing folders. False when the file cannot be written.
bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba);

}  // namespace eng::test
