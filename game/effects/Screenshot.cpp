/*
 * Asks the drawing for a capture when P goes down, always by way of save(), which resolves the
 * name to a file in the data folder first.
 */
#include "game/effects/Screenshot.h"

#include <filesystem>
#include <string>

#include "engine/core/Graphics.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/UserDataDir.h"
#include "game/ExecutionOrder.h"

namespace {
constexpr const char* kFileName = "terrase.png";
}

ENG_COMPONENT(Screenshot, order::Interface) {}

bool Screenshot::save(std::string_view name) {
  const std::filesystem::path file = eng::userDataFile(name);
  if (file.empty()) {
    eng::log("Screenshot#no data folder to save " + std::string(name) + " in: not saved");
    return false;
  }
  eng::log("Screenshot#requested " + file.string());
  eng::Graphics::requestScreenshot(file.string());
  // True means the capture was requested, not that the file has been written yet.
  return true;
}

void Screenshot::onUpdate() {
  if (eng::Input::getKeyDown(eng::KeyCode::P)) save(kFileName);
}
