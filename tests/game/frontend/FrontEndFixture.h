#pragma once
// What the front end's tests share: their small scenes (the name field), and a
// count of the stored data's saves.
#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace frontend_test {

inline void addFixtureScenes() {
  eng::Assets::addSceneFolder(std::filesystem::path(VASKOR_TEST_SCENES).parent_path() / "game" /
                              "frontend" / "scenes");
}

inline long savesIn(const eng::LogCapture& log) {
  const auto lines = log.lines();
  return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("StoredData;Save() START") != std::string::npos;
  });
}

}  // namespace frontend_test
